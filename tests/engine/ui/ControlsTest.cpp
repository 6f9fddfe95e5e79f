// Buttons, toggles, sliders, drop-downs and images, and their scene bindings.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/Widget.h"

namespace uitest {
namespace {

using engine::Vector2;

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  auto* go = MakeRect(MakeCanvas(), "Volume", {100, 100}, {200, 20});
  auto* s = go->AddComponent<engine::Slider>();
  std::vector<float> seen;
  // Listening starts before the range is set, so the total of four checked at the end also shows
  // that writing these fields sends nothing.
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  s->minValue = 0;
  s->maxValue = 10;
  s->wholeNumbers = true;
  struct Step {
    float set;
    float value;
    bool notifies;
  };
  // The steps build on each other. 3.2 rounds to the 3 already held and stays silent, 12 is
  // clamped to 10 and -5 to 0, and the 0 after it changes nothing. 6.5 gives 6, so a tie goes to
  // the even number.
  const Step steps[] = {{3.4f, 3, true}, {3.2f, 3, false}, {12, 10, true}, {-5, 0, true}, {0, 0, false}, {6.5f, 6, true}};
  for (const Step& st : steps) {
    const size_t before = seen.size();
    s->SetValue(st.set);
    EXPECT_EQ(s->value(), st.value) << st.set;
    EXPECT_EQ(seen.size() - before, st.notifies ? 1u : 0u) << st.set;
  }
  s->SetValueWithoutNotify(9);
  EXPECT_EQ(s->value(), 9);
  // Four of the six steps notified, and the silent set to 9 added none.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 0.9f);
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
  auto* go = MakeRect(MakeCanvas(), "Volume", {100, 100}, {200, 20});
  auto* fill = MakeImage(go, "Fill", {0, 0}, {0, 0});
  auto* s = go->AddComponent<engine::Slider>();
  s->fillRect = fill->GetComponent<engine::RectTransform>();
  // The track runs from x = 100 to 300, so a press at 150 is 50 / 200 = 0.25 of the way. The
  // slider keeps its default range of 0 to 1, and the fill shows the value through its right
  // anchor.
  Tap({150, 110});
  EXPECT_NEAR(s->value(), 0.25f, 1e-5f);
  EXPECT_NEAR(fill->GetComponent<engine::RectTransform>()->anchorMax.x, 0.25f, 1e-5f);
  // A drag starts with the first movement and follows to the end.
  engine::Input::InjectPointerDown(0, {150, 110});
  Frames(1);
  // Two pixels are enough to start the drag: 52 / 200 = 0.26.
  engine::Input::InjectPointerMove(0, {152, 110});
  Frames(1);
  EXPECT_NEAR(s->value(), 0.26f, 1e-5f);
  // The last move and the release arrive together, so the move must still count. 400 is past the
  // right end and is clamped to 1.
  engine::Input::InjectPointerMove(0, {400, 110});
  engine::Input::InjectPointerUp(0, {400, 110});
  Frames(2);
  EXPECT_EQ(s->value(), 1);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
  auto* go = MakeImage(MakeCanvas(), "Fog", {0, 0}, {40, 40});
  auto* mark = MakeImage(go, "Check", {5, 5}, {30, 30});
  // The mark covers the point tapped below, so it must not take the pointer; the press then lands
  // on the toggle's own image.
  mark->GetComponent<engine::Image>()->raycastTarget = false;
  auto* t = go->AddComponent<engine::Toggle>();
  t->graphic = mark->GetComponent<engine::Image>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap({20, 20});
  EXPECT_TRUE(t->isOn());
  EXPECT_TRUE(mark->GetComponent<engine::Image>()->enabled());
  Tap({20, 20});
  EXPECT_FALSE(t->isOn());
  EXPECT_FALSE(mark->GetComponent<engine::Image>()->enabled());
  // The toggle is already off, so this changes nothing, and the next call is silent by design. The
  // list therefore holds just the two taps.
  t->SetIsOn(false);
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, DropdownOpensItsListAndTheNextPressChoosesOrCloses) {
  auto* canvas = MakeCanvas();
  int under = 0;
  // This button lies under the drop-down's open list and under the point tapped outside it, so its
  // counter shows whether a press leaks through.
  MakeImage(canvas, "Under", {0, 0}, {300, 300})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++under; });
  auto* go = MakeImage(canvas, "Quality", {0, 200}, {100, 30});
  auto* caption = MakeRect(go, "Label", {0, 0}, {100, 30})->AddComponent<engine::Text>();
  caption->raycastTarget = false;
  auto* d = go->AddComponent<engine::Dropdown>();
  d->options = {"低", "中", "高"};
  d->captionText = caption;
  // A silent set still has to refresh the caption; it just skips the listeners.
  d->SetValueWithoutNotify(0);
  EXPECT_EQ(caption->text(), "低");
  std::vector<int> seen;
  d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });

  Tap({50, 215});
  ASSERT_TRUE(d->expanded());
  // 140 is the edge shared by the second and third rows, and it belongs to the upper one, option
  // 1.
  EXPECT_EQ(d->OptionAt({50, 140}), 1);  // rows hang below: 170-200, 140-170, 110-140
  Tap({50, 140});
  EXPECT_FALSE(d->expanded());
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(caption->text(), "中");
  EXPECT_EQ(under, 0) << "the press that chose went no further";

  Tap({50, 215});
  Tap({250, 50});  // outside the list: closes, nothing else
  EXPECT_FALSE(d->expanded());
  EXPECT_EQ(under, 0);
  // Closing the list without a choice notifies nobody, so the one entry is from the earlier pick.
  EXPECT_EQ(seen, std::vector<int>{1});
  // An index past the end is clamped to the last of the three options, 2.
  d->SetValue(7);
  EXPECT_EQ(d->value(), 2);
}

TEST_F(ControlsTest, ImageFillIsClampedAndMissingSpritesShowTheirFirstCharacter) {
  auto* img = MakeImage(MakeCanvas(), "Icon", {0, 0}, {64, 64})->GetComponent<engine::Image>();
  img->SetFillAmount(1.5f);
  EXPECT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-0.5f);
  EXPECT_EQ(img->fillAmount(), 0);
  img->SetSprite("Icons/Skill/火球术");
  EXPECT_TRUE(img->spriteMissing());
  // The placeholder comes from the last part of the path. That character takes three bytes in
  // UTF-8, so the text has to be cut by character and not by byte.
  EXPECT_EQ(img->placeholderText(), "火");
  img->SetSprite("");
  EXPECT_FALSE(img->spriteMissing());
  EXPECT_EQ(img->placeholderText(), "");
}

TEST_F(ControlsTest, SpritePathsOutOfTheAssetFolderAreRefused) {
  // The process id keeps test runs going on at the same time from sharing, and deleting, one
  // folder.
  const auto root = std::filesystem::temp_directory_path() / ("qm-sprites-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources" / "Icons");
  std::ofstream(root / "Resources" / "Icons" / "ok.png") << "png";
  // This file really exists outside Resources, and the three paths below all lead to it. They must
  // therefore fail because they are refused, not because nothing is there.
  std::ofstream(root / "secret.png") << "png";
  engine::Resources::SetAssetRoot(root);
  auto* img = MakeImage(MakeCanvas(), "Icon", {0, 0}, {64, 64})->GetComponent<engine::Image>();
  img->SetSprite("Icons/ok");
  EXPECT_FALSE(img->spriteMissing());
  for (const std::string& path : {std::string("../secret"), std::string("Icons/../../secret"), (root / "secret").string()}) {
    SCOPED_TRACE(path);
    // A new capture for each path means that every one has to log its own refusal.
    engine::LogCapture log;
    img->SetSprite(path);
    EXPECT_TRUE(img->spriteMissing());
    EXPECT_TRUE(log.Contains("refusing sprite path"));
  }
  engine::Resources::SetAssetRoot({});
  std::filesystem::remove_all(root);
}

// A panel script with methods a scene binds its buttons to.
class BagView : public engine::Widget {
 public:
  // The list is shared by all instances and lives until the program ends, so a test has to clear
  // it before counting calls.
  static std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
  }
  void SetActionStr(int i) { calls().push_back("SetActionStr " + std::to_string(i)); }
  void Travel(const std::string& scene) { calls().push_back("Travel " + scene); }
  // Refresh is registered by name on the instance as it wakes, while the two methods above are
  // registered for the whole type in the test. The scene's bindings reach both kinds in the same
  // way.
  void Awake() override {
    Widget::Awake();
    RegisterMethod("Refresh", [] { calls().push_back("Refresh"); });
  }
};

TEST_F(ControlsTest, WidgetsAndBindingsDeclaredInATemplate) {
  const auto root = std::filesystem::temp_directory_path() / "qm_ui_controls";
  std::filesystem::create_directories(root / "Resources" / "UiTest");
  // The template covers the forms a binding may take: a list or a single object, with or without a
  // component, and with a number, text, bool or no argument. Slot1 binds Refresh to itself but has
  // no BagView, so the lookup must reach beyond the named object. The fade of 0 lets the panel
  // open and close without waiting.
  std::ofstream(root / "Resources" / "UiTest" / "Bag.json") << R"({
    "name": "Bag",
    "components": [ { "type": "Canvas", "referenceResolution": [1280, 720] },
                    { "type": "BagView", "fadeDuration": 0 } ],
    "children": [
      { "name": "Slot1", "components": [
          { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "anchoredPosition": [0, 0] },
          { "type": "Image", "color": "#336699" },
          { "type": "Button", "onClick": [ { "target": "Bag", "component": "BagView", "method": "SetActionStr", "arg": 3 },
                                           { "target": ".", "method": "Refresh" } ] } ] },
      { "name": "Travel", "components": [
          { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "anchoredPosition": [200, 0] },
          { "type": "Image" },
          { "type": "Button", "onClick": { "target": "Bag", "method": "Travel", "arg": "mapThxg" } } ] },
      { "name": "Close", "components": [
          { "type": "RectTransform", "anchor": [0, 0], "pivot": [0, 0], "size": [100, 100], "anchoredPosition": [400, 0] },
          { "type": "Image" },
          { "type": "Button", "onClick": [ { "target": "Bag", "method": "Close" },
                                           { "target": "Bag/Title", "method": "SetActive", "arg": false },
                                           { "target": "Bag", "method": "NoSuchMethod" } ] } ] },
      { "name": "Title", "components": [ { "type": "Text", "text": "<color=#ffcc00>背包</color>", "fontSize": 24, "raycastTarget": false } ] }
    ]
  })";
  // The template refers to the type and its methods by name, so they are registered before it is
  // loaded and instantiated.
  engine::ComponentRegistry::Register<BagView>("BagView");
  engine::UiMethods::Register<BagView>("SetActionStr", &BagView::SetActionStr);
  engine::UiMethods::Register<BagView>("Travel", &BagView::Travel);
  engine::Resources::SetAssetRoot(root);
  BagView::calls().clear();

  auto tpl = engine::Resources::LoadTemplate("UiTest/Bag");
  ASSERT_NE(tpl, nullptr);
  auto* bag = engine::Instantiate(*tpl);
  Frames(1);
  // The taps fall inside Slot1 (x from 0 to 100) and Travel (200 to 300). Slot1's two bindings run
  // in the order they are written, which the expected list relies on.
  Tap({50, 50});
  Tap({250, 50});
  EXPECT_EQ(BagView::calls(), (std::vector<std::string>{"SetActionStr 3", "Refresh", "Travel mapThxg"}));

  auto* title = bag->transform()->Find("Title")->gameObject();
  EXPECT_EQ(title->GetComponent<engine::Text>()->plainText(), "背包");
  const auto shown = engine::uidump::Describe();
  // The five entries are the bag and its four children, parent first and then in template order,
  // so index 0 is the panel and index 4 the title. The path carries the clone's suffix, yet
  // bindings that say "Bag" still find it.
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0]["widget"], "Shown");
  EXPECT_EQ(shown[4]["path"], "Bag(Clone)/Title");
  EXPECT_EQ(shown[4]["text"], "背包");
  EXPECT_EQ(shown[1]["interactable"], true);
  engine::LogCapture log;
  // The three bindings of this button all run: closing the panel first does not stop the title
  // from being hidden, and the unknown method is logged instead of thrown.
  Tap({450, 50});
  EXPECT_EQ(bag->GetComponent<BagView>()->state(), engine::Widget::State::Closed);
  EXPECT_FALSE(title->activeSelf());
  EXPECT_TRUE(log.Contains("no method 'NoSuchMethod'"));
  EXPECT_TRUE(engine::uidump::Describe().empty()) << "a closed panel shows nothing";
  // Passing false also lists what is not on show, so the closed bag and its three buttons remain:
  // 5 - 1 = 4.
  EXPECT_EQ(engine::uidump::Describe(false).size(), 4u) << "the inactive title is not walked";
  // Points the shared asset root back at the project's assets for the tests that follow.
  engine::Resources::SetAssetRoot(QM_ASSET_DIR);
}

}  // namespace
}  // namespace uitest
