// Placement: anchors, pivots, reference resolution, layout groups and
// finding elements by name.
#include "UiTestSupport.h"
#include <functional>

#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiPaths.h"

namespace uitest {
namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

// Each test builds a small element tree under a canvas, changes anchors, scale, screen size or
// group settings, and compares the resulting rectangles with numbers worked out by hand.
// Rectangles have their origin at the lower left, with y growing upwards. Plain anchored placement
// is read back straight after a change, while tests with layout groups first run a frame so that
// the groups can place their children. The fixture resets the engine and sets the screen to 1280 x
// 720 before each test, so a size changed in one test does not reach the next.
class LayoutTest : public UiTest {
 protected:
  // The object must already have a RectTransform, since the result of GetComponent is used
  // unchecked.
  static UiRect ScreenOf(engine::GameObject* go) { return go->GetComponent<RectTransform>()->screenRect(); }
};

// An element's size is the anchor span plus sizeDelta, and its pivot sits at the anchor point plus
// the position. For the top-right corner the pivot lands on (1270, 710), and taking off the full
// 100 x 50 gives (1170, 660). With stretched anchors sizeDelta is relative to the parent: 1280 -
// 40 = 1240 and 720 - 20 = 700, which leaves margins of 20 and 10 on each side.
TEST_F(LayoutTest, AnchorsAndPivotPlaceAnElementInItsParent) {
  auto* canvas = MakeCanvas();
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, size, pos;
    UiRect expected;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 335, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1170, 660, 100, 50}},
      {"bottom-left, pivot at its centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {50, 25}, {0, 0, 100, 50}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10, 1240, 700}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 640, 1280, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = engine::GameObject::Create(c.name);
    // Elements of earlier cases stay under the canvas. They do not disturb later ones because the
    // canvas has no layout group.
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.pos);
    EXPECT_EQ(rt->screenRect(), c.expected);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndItsScale) {
  auto* canvas = MakeCanvas();
  auto* panel = MakeRect(canvas, "Panel", {100, 100}, {200, 200});
  auto* child = MakeRect(panel, "Child", {10, 20}, {30, 40});
  EXPECT_EQ(ScreenOf(child), (UiRect{110, 120, 30, 40}));
  panel->transform()->SetLocalScale({2, 2, 1});  // about the panel's pivot (its lower-left corner)
  // The child's offset grows along with its size: 100 + 2 * 10 = 120 and 100 + 2 * 20 = 140, with
  // 30 x 40 becoming 60 x 80.
  EXPECT_EQ(ScreenOf(child), (UiRect{120, 140, 60, 80}));
  // Moving the Transform moves the element (a tween on the local position).
  panel->transform()->SetLocalPosition({0, 0, 0});
  // The panel's pivot is its lower-left corner, so a local position of zero puts that corner on
  // the canvas's own lower-left corner.
  EXPECT_EQ(ScreenOf(panel).min(), (Vector2{0, 0}));
}

TEST_F(LayoutTest, ScreenPositionPutsThePivotOnAScreenPoint) {
  auto* canvasGo = MakeCanvas();
  auto* canvas = canvasGo->GetComponent<engine::Canvas>();
  canvas->referenceResolution = {640, 360};
  canvas->matchWidthOrHeight = 1;  // the width in canvas units follows the window's shape  // two pixels a unit
  auto* panel = MakeRect(canvasGo, "Panel", {100, 50}, {200, 100});
  panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
  auto* icon = engine::GameObject::Create("DragIcon");
  icon->transform()->SetParent(panel->transform(), false);
  auto* rt = icon->AddComponent<RectTransform>();
  rt->SetAnchors({1, 1}, {1, 1});
  rt->sizeDelta = {40, 40};
  // The target is in screen pixels and has to be converted back through the canvas scale, the
  // panel's scale and the anchor. The panel covers (200, 100) to (400, 200) in pixels, and the
  // icon is anchored to its upper-right corner, so the pivot must end up 300 pixels right of that
  // corner and 100 above it.
  rt->SetScreenPosition({700, 300});
  EXPECT_NEAR(rt->screenPosition().x, 700, 1e-3f);
  EXPECT_NEAR(rt->screenPosition().y, 300, 1e-3f);
  const UiRect r = rt->screenRect();
  // The icon keeps the default pivot at its middle, so the centre of its rectangle is the point
  // that was asked for.
  EXPECT_NEAR(r.center().x, 700, 1e-3f);
  EXPECT_NEAR(r.width, 40, 1e-3f) << "two pixels a unit, halved by the panel";
}

TEST_F(LayoutTest, ReferenceResolutionScalesTheLayoutWithTheWindow) {
  auto* canvasGo = MakeCanvas();
  auto* canvas = canvasGo->GetComponent<engine::Canvas>();
  canvas->referenceResolution = {1280, 720};
  auto* corner = engine::GameObject::Create("Corner");
  corner->transform()->SetParent(canvasGo->transform(), false);
  auto* rt = corner->AddComponent<RectTransform>();
  rt->SetAnchors({1, 1}, {1, 1});
  rt->pivot = {1, 1};
  rt->sizeDelta = {100, 100};

  struct Case {
    int w, h;
    float match;
    float scale;
  };
  // Match 0 takes the width ratio and match 1 the height ratio. At 2560 x 720 these are 2 and 1,
  // and a match of 0.5 gives their geometric mean, the square root of 2, not the arithmetic mean
  // of 1.5.
  const Case cases[] = {{1280, 720, 0, 1}, {2560, 1440, 0, 2}, {640, 360, 1, 0.5f}, {2560, 720, 0, 2},
                        {2560, 720, 1, 1}, {2560, 720, 0.5f, 1.41421356f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match));
    engine::Screen::SetSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    // No frame runs after the size and match change, so the scale factor and the rectangle below
    // must follow from the current values when they are read.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    const UiRect r = rt->screenRect();
    EXPECT_NEAR(r.xMax(), static_cast<float>(c.w), 1e-2f) << "stays in the corner";
    EXPECT_NEAR(r.yMax(), static_cast<float>(c.h), 1e-2f);
    EXPECT_NEAR(r.width, 100 * c.scale, 1e-2f);
  }
}

TEST_F(LayoutTest, GridPlacesInstantiatedChildrenInRowsFromTheTopLeft) {
  auto* canvas = MakeCanvas();
  auto* slots = MakeRect(canvas, "Slots", {0, 0}, {330, 400});
  auto* grid = slots->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 5};
  grid->paddingLeft = 5;
  grid->paddingTop = 10;
  std::vector<engine::GameObject*> items;
  for (int i = 0; i < 5; ++i) {
    auto* go = engine::GameObject::Create("Item" + std::to_string(i));
    go->transform()->SetParent(slots->transform(), false);  // no RectTransform: the grid adds one
    go->AddComponent<engine::Image>();
    items.push_back(go);
  }
  items[1]->SetActive(false);  // inactive children take no cell
  // The frame must come before the first ScreenOf call, because the items have no RectTransform
  // until the grid gives them one.
  Frames(1);
  // Flexible: (330 - 5 + 10) / 110 = 3 columns.
  EXPECT_EQ(ScreenOf(items[0]), (UiRect{5, 340, 100, 50}));
  // Cells are 110 apart across and 55 apart down. The first row starts at 400 - 10 - 50 = 340, and
  // the fourth active item wraps to 340 - 55 = 285.
  EXPECT_EQ(ScreenOf(items[2]), (UiRect{115, 340, 100, 50}));
  EXPECT_EQ(ScreenOf(items[3]), (UiRect{225, 340, 100, 50}));
  EXPECT_EQ(ScreenOf(items[4]), (UiRect{5, 285, 100, 50}));

  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 1;
  // No frame runs between the constraint change and these checks, so the queries themselves have
  // to bring the layout up to date.
  EXPECT_EQ(engine::UiSystem::Get().Nodes().size(), 6u) << "canvas, slots and four active items";
  // In a single column the fourth active item lies three steps below the first: 340 - 3 * 55 =
  // 175.
  EXPECT_EQ(ScreenOf(items[4]), (UiRect{5, 175, 100, 50})) << "the fourth row";
}

// Children are widened to the list's width less its padding, 200 - 10 - 10 = 180, but keep their
// own heights. Stacking starts at the top edge: 300 - 20 = 280 for the first, then 280 - 4 - 30 =
// 246 for the second.
TEST_F(LayoutTest, VerticalLayoutStacksChildrenDownwards) {
  auto* canvas = MakeCanvas();
  auto* list = MakeRect(canvas, "List", {0, 0}, {200, 300});
  auto* v = list->AddComponent<engine::VerticalLayoutGroup>();
  v->spacing = 4;
  v->paddingLeft = v->paddingRight = 10;
  auto* a = MakeRect(list, "A", {0, 0}, {50, 20});
  auto* b = MakeRect(list, "B", {0, 0}, {50, 30});
  Frames(1);
  EXPECT_EQ(ScreenOf(a), (UiRect{10, 280, 180, 20}));
  EXPECT_EQ(ScreenOf(b), (UiRect{10, 246, 180, 30}));
}

// Every group under `go`, outer first, arranged now whatever changed: the
// layout as arranging on every frame gives it.
void ArrangeAllNow(engine::GameObject* go) {
  // The rectangle is evaluated only now, after any group further out has placed this object, so an
  // inner group divides up the size it was just given. Going inner first would arrange it in a
  // stale rectangle.
  if (auto* g = go->GetComponent<engine::LayoutGroup>(); g && g->enabled())
    g->Arrange(engine::uitree::Evaluate(go)->localRect);
  // An inactive child is skipped together with everything below it.
  for (engine::Transform* t : go->transform()->children())
    if (t->gameObject()->activeSelf()) ArrangeAllNow(t->gameObject());
}

std::vector<UiRect> ScreenRects(engine::GameObject* canvas) {
  std::vector<UiRect> out;
  // Rectangles come back in the order the nodes are collected, so comparing two results also
  // catches a missing, extra or reordered element.
  for (const engine::UiNode& n : engine::uitree::Collect(false)) {
    if (n.canvas->gameObject() == canvas) out.push_back(n.rect);
  }
  return out;
}

// The layout pass arranges a group only when something it reads changed:
// after each change below, one frame leaves the layout exactly where
// arranging every group again would put it.
TEST_F(LayoutTest, GroupsArrangeAgainWhenAnythingTheyReadChanges) {
  engine::Screen::SetSize(1280, 720);
  auto* canvasGo = MakeCanvas();
  auto* canvas = canvasGo->GetComponent<engine::Canvas>();
  canvas->referenceResolution = {640, 360};
  canvas->matchWidthOrHeight = 1;  // the width in canvas units follows the window's shape
  // Made inside out: the inner groups wake before the outer one.
  auto* rowA = MakeRect(canvasGo, "RowA", {0, 0}, {100, 40});
  auto* rowB = MakeRect(canvasGo, "RowB", {0, 0}, {100, 40});
  auto* ha = rowA->AddComponent<engine::HorizontalLayoutGroup>();
  auto* hb = rowB->AddComponent<engine::HorizontalLayoutGroup>();
  ha->spacing = hb->spacing = 3;
  std::vector<engine::GameObject*> cells;
  // Widths run from 20 to 45 in steps of 5, so swapping or dropping a cell shifts its neighbours
  // visibly.
  for (int i = 0; i < 6; ++i) cells.push_back(MakeRect(i < 3 ? rowA : rowB, "Cell" + std::to_string(i), {0, 0}, {20 + 5.0f * i, 10}));
  auto* list = MakeRect(canvasGo, "List", {10, 10}, {-20, 200});
  // With the width stretched, the -20 in sizeDelta means 20 units less than the canvas: 1280 / 2 -
  // 20 = 620 at first.
  list->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0});  // as wide as the screen
  auto* v = list->AddComponent<engine::VerticalLayoutGroup>();
  v->spacing = 4;
  v->childForceExpand = false;
  rowA->transform()->SetParent(list->transform(), false);
  rowB->transform()->SetParent(list->transform(), false);
  auto* gridGo = MakeRect(list, "Grid", {0, 0}, {200, 120});
  auto* grid = gridGo->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {30, 30};
  for (int i = 0; i < 12; ++i) MakeRect(gridGo, "Slot" + std::to_string(i), {0, 0}, {1, 1});

  auto rt = [](engine::GameObject* go) { return go->GetComponent<RectTransform>(); };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up: each one starts from the layout the earlier ones left behind, so their
  // order matters. The child made inactive, for example, is switched on again by the next entry.
  const Change changes[] = {
      {"nothing", [] {}},
      {"a child's size", [&] { rt(cells[1])->sizeDelta = {44, 12}; }},
      {"a child's pivot", [&] { rt(cells[4])->pivot = {1, 1}; }},
      {"a child's anchors", [&] { rt(rowB)->SetAnchors({0, 0}, {1, 1}); }},
      {"a child moved by hand", [&] { rt(cells[2])->SetAnchoredPosition({99, 99}); }},
      {"a child made inactive", [&] { cells[0]->SetActive(false); }},
      {"a child active again", [&] { cells[0]->SetActive(true); }},
      {"children reordered", [&] { cells[5]->transform()->SetSiblingIndex(0); }},
      {"a child added", [&] { MakeRect(gridGo, "Slot12", {0, 0}, {1, 1}); }},
      {"a child destroyed", [&] { engine::Destroy(gridGo->transform()->children()[2]->gameObject()); }},
      {"a child without a RectTransform", [&] {
         auto* bare = engine::GameObject::Create("Bare");
         bare->transform()->SetParent(rowA->transform(), false);
       }},
      {"spacing", [&] { v->spacing = 9; }},
      {"padding", [&] { ha->paddingLeft = 7; }},
      {"cell size", [&] { grid->cellSize = {25, 35}; }},
      {"expanding (the grid as wide as the list)", [&] { v->childForceExpand = true; }},
      {"the group's own size", [&] { rt(list)->sizeDelta = {-140, 220}; }},
      {"the screen", [] { engine::Screen::SetSize(1000, 700); }},
      {"constraint", [&] {
         grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
         grid->constraintCount = 2;
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    Frames(1);
    // The frame's result has to be copied before ArrangeAllNow, which writes over the same
    // positions and sizes.
    const std::vector<UiRect> passed = ScreenRects(canvasGo);
    ArrangeAllNow(canvasGo);
    EXPECT_EQ(ScreenRects(canvasGo), passed);
  }
  // The loop only shows that both ways of arranging agree. This check ties the result to a known
  // place, so that two equally wrong layouts would not pass.
  EXPECT_EQ(ScreenOf(rowA).y + ScreenOf(rowA).height, ScreenOf(list).y + ScreenOf(list).height)
      << "the first row at the list's top";
}

TEST_F(LayoutTest, FindsElementsByNameAndPathIncludingClosedOnes) {
  auto* canvas = MakeCanvas();
  auto* bag = MakeRect(canvas, "Bag", {0, 0}, {10, 10});
  auto* close = MakeRect(bag, "Close", {0, 0}, {10, 10});
  auto* deep = MakeRect(MakeRect(bag, "Slots", {0, 0}, {1, 1}), "Count", {0, 0}, {1, 1});
  // Everything from the bag down is now inactive, and the lookups below must still reach it.
  bag->SetActive(false);
  EXPECT_EQ(engine::uipath::FindDescendant(canvas->transform(), "Count"), deep->transform());
  EXPECT_EQ(engine::uipath::FindDescendant(canvas->transform(), "Nothing"), nullptr);
  EXPECT_EQ(engine::uipath::Find("Canvas/Bag/Close"), close);
  EXPECT_EQ(engine::uipath::Find("Bag/Close"), close) << "a path below any root";
  EXPECT_EQ(engine::uipath::Find("Canvas/Bag/Missing"), nullptr);
  EXPECT_EQ(engine::uipath::PathOf(deep), "Canvas/Bag/Slots/Count");
}

// The canvas's rectangle is 100 x 40 around a centred pivot, so its lower-left corner, where the
// image sits, is at (-50, -20). Such an element has no screen rectangle and is not hit by a
// pointer, yet it still counts as visible.
TEST_F(LayoutTest, WorldCanvasesTakeNoPointerButKeepTheirLayout) {
  auto* head = engine::GameObject::Create("Head");
  auto* c = head->AddComponent<engine::Canvas>();
  c->renderMode = engine::CanvasRenderMode::WorldSpace;
  auto* rt = head->AddComponent<RectTransform>();
  rt->sizeDelta = {100, 40};
  auto* number = MakeImage(head, "Number", {0, 0}, {20, 20});
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({640, 360}), nullptr);
  EXPECT_FALSE(engine::UiSystem::ScreenRect(number).has_value());
  auto node = engine::uitree::Evaluate(number);
  // The optional has to be checked with an ASSERT, which ends the test before the next line would
  // read an empty value.
  ASSERT_TRUE(node.has_value());
  EXPECT_EQ(node->rect, (UiRect{-50, -20, 20, 20})) << "canvas units from the canvas's pivot";
  EXPECT_TRUE(engine::UiSystem::IsVisible(number));
}

}  // namespace
}  // namespace uitest
