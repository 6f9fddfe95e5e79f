// Pointer events: the topmost element, bubbling, clicks, drags and drops,
// several pointers, and the claim on pointers over the UI.
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

using engine::Input;
using engine::Vector2;

// Feeds pointer input to the UI and checks which elements respond, by counting button clicks or
// comparing logged events. Injected input takes effect in the frames run afterwards, so a test
// injects, calls Frames and then looks. Listeners added with Listen write to one shared log, which
// keeps the order of events across elements; Take empties it, so a comparison covers just the
// steps since the last Take. Later tests cover several pointers at once, the claim that keeps a
// pointer from the world, and handlers that destroy their object or throw.
class PointerRoutingTest : public UiTest {
 protected:
  std::vector<std::string> log;
  EventLog* Listen(engine::GameObject* go, const std::string& label) { return go->AddComponent<EventLog>(&log, label); }
  std::vector<std::string> Take() {
    auto out = std::move(log);
    // A moved-from vector is left in an unspecified state; clearing it makes sure the next events
    // start an empty list.
    log.clear();
    return out;
  }
  // Matches a fragment, so "drag" drops begin-drag, drag and end-drag together. The list is taken
  // by value, so the caller's own stays whole.
  static std::vector<std::string> Without(std::vector<std::string> v, const std::string& fragment) {
    std::erase_if(v, [&](const std::string& s) { return s.find(fragment) != std::string::npos; });
    return v;
  }
};

TEST_F(PointerRoutingTest, ClickReachesTheTopmostButtonNotTheOneUnderIt) {
  auto* canvas = MakeCanvas();
  int lower = 0, upper = 0;
  MakeImage(canvas, "Lower", {100, 100}, {200, 200})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++lower; });
  MakeImage(canvas, "Upper", {150, 150}, {200, 200})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++upper; });

  Tap({200, 200});  // both hold it: the later sibling is drawn on top
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
  Tap({120, 120});  // only the lower one
  EXPECT_EQ(lower, 1);
  EXPECT_EQ(upper, 1);
  Tap({1000, 600});  // nothing
  EXPECT_EQ(lower + upper, 2);
}

TEST_F(PointerRoutingTest, CanvasesStackBySortingOrder) {
  auto* front = MakeCanvas("Front");
  // Outweighs creation order, by which Back would be on top.
  front->GetComponent<engine::Canvas>()->sortingOrder = 5;
  auto* back = MakeCanvas("Back");  // made later, but sorted below
  auto* a = MakeImage(front, "A", {0, 0}, {100, 100});
  MakeImage(back, "B", {0, 0}, {100, 100});
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({50, 50}), a);
}

TEST_F(PointerRoutingTest, EventsBubbleToTheNearestHandlerAndUpGoesToThePressedElement) {
  auto* canvas = MakeCanvas();
  auto* slot = MakeImage(canvas, "Slot", {0, 0}, {100, 100});
  auto* icon = MakeImage(slot, "Icon", {10, 10}, {80, 80});  // no handler of its own
  Listen(slot, "slot");
  Listen(canvas, "canvas");
  (void)icon;

  Input::InjectPointerDown(0, {50, 50});
  Frames(1);
  // Icon takes the pointer but handles nothing, so the press goes up to the slot and stops there;
  // the canvas listens too and gets no down. Enter is different: it reaches both listeners along
  // the chain, the inner one first.
  EXPECT_EQ(Take(), (std::vector<std::string>{"slot:enter", "canvas:enter", "slot:down"}));
  // Released away from the slot: up still goes to the slot, but no click.
  Input::InjectPointerMove(0, {500, 500});
  Input::InjectPointerUp(0, {500, 500});
  Frames(2);
  const auto events = Take();
  // The long move also drags the slot, and those entries are filtered out. Both exits come with
  // the move, before the release.
  EXPECT_EQ(Without(events, "drag"), (std::vector<std::string>{"slot:exit", "canvas:exit", "slot:up"}));
}

TEST_F(PointerRoutingTest, AnElementWithoutGraphicLetsThePointerThrough) {
  auto* canvas = MakeCanvas();
  auto* bottom = MakeImage(canvas, "Bottom", {0, 0}, {100, 100});
  auto* frame = MakeRect(canvas, "Frame", {0, 0}, {100, 100});  // no graphic, no selectable
  Listen(frame, "frame");
  auto* label = MakeImage(canvas, "Label", {0, 0}, {100, 100});
  label->GetComponent<engine::Image>()->raycastTarget = false;
  // Frame and Label are later siblings on the same spot, but one has no graphic and the other has
  // raycastTarget off. A listener alone does not make Frame a target.
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({50, 50}), bottom);
}

TEST_F(PointerRoutingTest, CanvasGroupsAndInteractableDecideWhatTakesThePointer) {
  auto* canvas = MakeCanvas();
  int under = 0, over = 0;
  MakeImage(canvas, "Under", {0, 0}, {100, 100})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++under; });
  auto* group = MakeRect(canvas, "Group", {0, 0}, {100, 100});
  auto* g = group->AddComponent<engine::CanvasGroup>();
  auto* button = MakeImage(group, "Over", {0, 0}, {100, 100})->AddComponent<engine::Button>();
  button->onClick.AddListener([&] { ++over; });

  g->blocksRaycasts = false;  // passes through
  Tap({50, 50});
  EXPECT_EQ(under, 1);
  g->blocksRaycasts = true;
  g->interactable = false;  // takes the pointer, does nothing
  Tap({50, 50});
  // Still 1 from the first tap: a button that is not interactable swallows the press instead of
  // passing it on to Under.
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 0);
  g->interactable = true;
  button->interactable = false;
  Tap({50, 50});
  EXPECT_EQ(over, 0);
  button->interactable = true;
  Tap({50, 50});
  EXPECT_EQ(over, 1);
  g->SetEnabled(false);
  g->interactable = false;  // a disabled group has no effect
  Tap({50, 50});
  EXPECT_EQ(over, 2);
}

TEST_F(PointerRoutingTest, DragFromOneSlotToAnotherDeliversDropThenEndDrag) {
  auto* canvas = MakeCanvas();
  auto* from = MakeImage(canvas, "From", {0, 0}, {100, 100});
  auto* to = MakeImage(canvas, "To", {300, 0}, {100, 100});
  Listen(from, "from");
  Listen(to, "to");

  Input::InjectPointerDown(0, {50, 50});
  Frames(1);
  Input::InjectPointerMove(0, {55, 50});  // under the threshold: no drag yet
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"from:enter", "from:down"}));
  // 150 pixels from the press is past the threshold. Begin-drag and the first drag arrive in the
  // same frame, and the pointer is now between the slots, so nothing is entered.
  Input::InjectPointerMove(0, {200, 50});
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"from:exit", "from:begin-drag", "from:drag"}));
  Input::InjectPointerMove(0, {350, 50});
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"to:enter", "from:drag"}));
  Input::InjectPointerUp(0, {350, 50});
  Frames(1);
  // Drop comes before end-drag, so the target is served while the source has not yet finished its
  // drag. The exit comes last, once the lifted touch is no longer over anything.
  EXPECT_EQ(Take(), (std::vector<std::string>{"from:up", "to:drop", "from:end-drag", "to:exit"}))
      << "a drag is no click";
}

TEST_F(PointerRoutingTest, APointerThatGoesAwayEndsItsDragWithoutADrop) {
  auto* canvas = MakeCanvas();
  auto* from = MakeImage(canvas, "From", {0, 0}, {100, 100});
  auto* to = MakeImage(canvas, "To", {300, 0}, {100, 100});
  Listen(from, "from");
  Listen(to, "to");
  Input::InjectPointerDown(0, {50, 50});
  Frames(1);
  Input::InjectPointerMove(0, {350, 50});
  Frames(1);
  Take();
  Input::Reset();  // the touch is gone (cancelled) without a release
  Frames(1);
  // Here end-drag precedes up, the reverse of a normal release, and To gets its exit but no drop.
  EXPECT_EQ(Take(), (std::vector<std::string>{"from:end-drag", "from:up", "to:exit"}));
}

TEST_F(PointerRoutingTest, ShortMovesStayAClick) {
  auto* canvas = MakeCanvas();
  int clicks = 0;
  auto* b = MakeImage(canvas, "B", {0, 0}, {100, 100});
  b->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  Listen(b, "b");  // also a drag handler
  Input::InjectPointerDown(0, {50, 50});
  Frames(1);
  // Small enough to remain a press: the button still clicks, and b logs no begin-drag although it
  // handles drags.
  Input::InjectPointerMove(0, {58, 50});
  Frames(1);
  Input::InjectPointerUp(0, {58, 50});
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"b:enter", "b:down", "b:up", "b:exit"})) << "8 px is no drag";
}

TEST_F(PointerRoutingTest, SeveralPointersAtOnceEachKeepTheirOwnPress) {
  auto* canvas = MakeCanvas();
  int left = 0, right = 0;
  MakeImage(canvas, "L", {0, 0}, {100, 100})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++left; });
  MakeImage(canvas, "R", {500, 0}, {100, 100})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++right; });

  Input::InjectPointerDown(0, {50, 50});
  Frames(1);
  Input::InjectPointerDown(1, {550, 50});
  Frames(1);
  Input::InjectPointerUp(0, {50, 50});
  Frames(1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0) << "finger 1 is still down";
  // Finger 1 lifts over the other button: its press was on R, so no click.
  Input::InjectPointerMove(1, {60, 50});
  Input::InjectPointerUp(1, {60, 50});
  Frames(2);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
}

TEST_F(PointerRoutingTest, UiClaimsPointersThatGoDownOverIt) {
  auto* canvas = MakeCanvas();
  auto* button = MakeImage(canvas, "Button", {0, 0}, {100, 100});
  Input::InjectPointerDown(0, {50, 50});
  Input::InjectPointerDown(1, {600, 400});
  // Both pointers go down in one frame, one on the button and one on empty screen, so the claim
  // has to be decided for each pointer by itself.
  Frames(1);
  EXPECT_TRUE(engine::UiSystem::Get().IsPressed(button));
  EXPECT_TRUE(engine::UiSystem::Get().IsPressed(canvas)) << "held on an element under it";
  EXPECT_TRUE(Input::IsPointerClaimed(0));
  EXPECT_FALSE(Input::IsPointerClaimed(1)) << "the world and camera keep the rest";
  EXPECT_TRUE(engine::UiSystem::Get().IsPointerOverUi(0));
  EXPECT_FALSE(engine::UiSystem::Get().IsPointerOverUi(1));
  // A claimed pointer stays claimed while it moves off the UI.
  Input::InjectPointerMove(0, {700, 400});
  Frames(1);
  EXPECT_TRUE(Input::IsPointerClaimed(0));
  Input::InjectPointerUp(0, {700, 400});
  Frames(1);
  // The release ends the press even though it happens far from the button.
  EXPECT_FALSE(engine::UiSystem::Get().IsPressed(button));
}

TEST_F(PointerRoutingTest, MouseHoverSendsEnterAndExit) {
  auto* canvas = MakeCanvas();
  auto* a = MakeImage(canvas, "A", {0, 0}, {100, 100});
  Listen(a, "a");
  // Pointer -1 is the mouse, which hovers without being pressed. The move from 50 to 60 stays
  // inside A and must not send a second enter.
  Input::InjectPointerMove(-1, {50, 50});
  Frames(1);
  Input::InjectPointerMove(-1, {60, 60});
  Frames(1);
  Input::InjectPointerMove(-1, {500, 500});
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:enter", "a:exit"}));
}

// Handlers that destroy things or throw must not stop the routing.
class Destroyer : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  // The object, this component included, is gone when the call returns, so the router must not
  // touch its target afterwards.
  void OnPointerDown(engine::PointerEventData&) override { engine::DestroyImmediate(gameObject()); }
  // Makes the object a receiver of the release too, which then arrives when it no longer exists.
  void OnPointerUp(engine::PointerEventData&) override {}
};
class Thrower : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("click failed"); }
};

TEST_F(PointerRoutingTest, HandlersThatDestroyOrThrowAreContained) {
  auto* canvas = MakeCanvas();
  auto* doomed = MakeImage(canvas, "Doomed", {0, 0}, {100, 100});
  doomed->AddComponent<Destroyer>();
  auto* faulty = MakeImage(canvas, "Faulty", {300, 0}, {100, 100});
  faulty->AddComponent<Thrower>();
  engine::LogCapture capture;
  // Two pointers share these frames: pointer 1 still has to get its click through to Thrower
  // although the target of pointer 0 vanished on its press.
  Input::InjectPointerDown(0, {50, 50});
  Input::InjectPointerDown(1, {350, 50});
  Frames(1);
  Input::InjectPointerUp(0, {50, 50});
  Input::InjectPointerUp(1, {350, 50});
  Frames(3);
  // Shows that the click was delivered and that the exception was caught and its text logged.
  EXPECT_TRUE(capture.Contains("click failed"));
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({50, 50}), nullptr);
}

}  // namespace
}  // namespace uitest
