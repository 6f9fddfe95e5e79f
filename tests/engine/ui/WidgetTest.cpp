// The widget layer: Show / Close, their events and the fade.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UiTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

namespace uitest {
namespace {

using engine::Widget;
using State = Widget::State;

// Shows and closes widgets and follows their state, alpha and events frame by frame. MakeWidget
// builds a panel whose listeners write into the shared events list, so a test can compare the
// order of calls with a plain list of names. Further cases cover time scale, pointer input, faulty
// or destructive listeners, and a scene loaded from a file. There the panel is made by the loader,
// so PanelProbe keeps a static log instead of using the fixture's list.
class WidgetTest : public UiTest {
 protected:
  // Builds the widget under a new canvas and returns a pointer that is good only until its object
  // is destroyed or the engine is reset.
  Widget* MakeWidget(bool visible, float fade) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeImage(canvas, "Panel", {100, 100}, {200, 200});
    auto* w = panel->AddComponent<Widget>();
    w->fadeDuration = fade;
    if (!visible) {
      // As a scene's "visible": false does it.
      nlohmann::json j = {{"visible", false}};
      // Hiding through the fields raises no event, which Close on a shown widget would. The fade
      // set above stays, since the JSON does not name it.
      w->ReadFields(engine::FieldReader(j));
    }
    w->RegisterListener("OnShow", [this] { events.push_back("OnShow"); });
    w->RegisterListener("OnClose", [this] { events.push_back("OnClose"); });
    return w;
  }
  std::vector<std::string> events;
};

// One row of the rule table. The steps are words split at spaces and run in order, a "frame" being
// one tick of 0.02 s; events and end are compared after the fade has had time to finish.
struct RuleCase {
  const char* name;
  bool startVisible;
  const char* steps;  // "show", "close", "frame"
  std::vector<std::string> events;
  State end;
};

TEST_F(WidgetTest, ShowAndCloseFollowTheRulesOfTheWidgetLayer) {
  // Events belong to the call, not to the end of the fade: "close show" without a frame between
  // still gives both. A call that asks for the state the widget is in or already heading for gives
  // none.
  const RuleCase cases[] = {
      {"close a shown widget", true, "close", {"OnClose"}, State::Closed},
      {"a second close does nothing", true, "close close", {"OnClose"}, State::Closed},
      {"a second close after the fade does nothing", true, "close frame frame frame frame frame frame close",
       {"OnClose"}, State::Closed},
      {"close a widget the scene hid", false, "close", {}, State::Closed},
      {"show a shown widget", true, "show", {}, State::Shown},
      {"show a closed widget", false, "show", {"OnShow"}, State::Shown},
      {"show while showing", false, "show frame show", {"OnShow"}, State::Shown},
      {"close then show in one frame", true, "close show", {"OnClose", "OnShow"}, State::Shown},
      {"show then close in one frame", false, "show close", {"OnShow", "OnClose"}, State::Closed},
      {"show while closing", true, "close frame show", {"OnClose", "OnShow"}, State::Shown},
      {"close while showing", false, "show frame close", {"OnShow", "OnClose"}, State::Closed},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts with an empty engine and an empty list, so nothing from the row before can
    // add to its events.
    engine::Engine::Reset();
    events.clear();
    Widget* w = MakeWidget(c.startVisible, 0.1f);
    std::istringstream steps(c.steps);
    for (std::string s; steps >> s;) {
      if (s == "show") w->Show();
      if (s == "close") w->Close();
      if (s == "frame") Frames(1);
    }
    // Ten frames are 0.2 s, twice the fade, so alpha has settled at 0 or 1 whatever the steps
    // were.
    Frames(10);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(w->state(), c.end);
    EXPECT_FLOAT_EQ(w->alpha(), c.end == State::Shown ? 1.0f : 0.0f);
    EXPECT_TRUE(w->gameObject()->activeInHierarchy()) << "closing never deactivates";
  }
}

TEST_F(WidgetTest, FadeAtAFixedFrameTimeEndsOnTheExpectedFrame) {
  Widget* w = MakeWidget(false, 0.1f);  // five frames of 0.02 s
  w->Show();
  EXPECT_EQ(w->state(), State::Showing);
  // Show changes the state at once, but the alpha moves only with the next frame.
  EXPECT_FLOAT_EQ(w->alpha(), 0);
  Frames(1);
  EXPECT_NEAR(w->alpha(), 0.2f, 1e-5f);
  Frames(3);
  EXPECT_EQ(w->state(), State::Showing);
  EXPECT_NEAR(w->alpha(), 0.8f, 1e-5f);
  Frames(1);
  EXPECT_EQ(w->state(), State::Shown);
  EXPECT_FLOAT_EQ(w->alpha(), 1);

  // Closing from shown: down again over the same five frames; a re-show
  // halfway runs up from where it is.
  w->Close();
  // Two frames down from 1 at 0.2 a frame leave 0.6. The way back up then takes two frames, not
  // five, because the speed stays the same and only the distance is shorter.
  Frames(2);
  EXPECT_NEAR(w->alpha(), 0.6f, 1e-5f);
  w->Show();
  Frames(1);
  EXPECT_NEAR(w->alpha(), 0.8f, 1e-5f);
  Frames(1);
  EXPECT_EQ(w->state(), State::Shown);
}

TEST_F(WidgetTest, FadeDoesNotMoveWhileTheTimeScaleIsZero) {
  Widget* w = MakeWidget(false, 0.1f);
  engine::Time::SetTimeScale(0);
  w->Show();
  Frames(10);
  EXPECT_EQ(w->state(), State::Showing);
  EXPECT_FLOAT_EQ(w->alpha(), 0);
  engine::Time::SetTimeScale(1);
  // Five frames are exactly the full fade, so the time spent at scale 0 neither counts nor is
  // caught up.
  Frames(5);
  EXPECT_EQ(w->state(), State::Shown);
}

TEST_F(WidgetTest, WidgetAlphaMultipliesEverythingUnderIt) {
  Widget* w = MakeWidget(true, 0.1f);
  auto* icon = MakeImage(w->gameObject(), "Icon", {0, 0}, {10, 10});
  auto* img = icon->GetComponent<engine::Image>();
  img->color.a = 0.5f;
  w->Close();
  // One of five frames brings the widget to 0.8, and 0.5 * 0.8 = 0.4 is what the icon shows.
  Frames(1);
  EXPECT_NEAR(img->EffectiveAlpha(), 0.5f * 0.8f, 1e-5f);
  Frames(4);
  EXPECT_FLOAT_EQ(img->EffectiveAlpha(), 0);
  EXPECT_FALSE(engine::UiSystem::IsVisible(icon));
  EXPECT_EQ(img->color.a, 0.5f) << "the element's own colour is left alone";
}

TEST_F(WidgetTest, ClosingWidgetTakesNoInputAtOnce) {
  auto* canvas = MakeCanvas();
  int under = 0, onPanel = 0;
  auto* below = MakeImage(canvas, "Below", {0, 0}, {400, 400});
  below->AddComponent<engine::Button>()->onClick.AddListener([&] { ++under; });
  // Made after Below and covering the same area, so it lies on top and takes the first tap.
  auto* panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
  auto* w = panel->AddComponent<Widget>();
  // A tap takes two frames, 0.04 s, so with a fade of one second the panel is still nearly opaque
  // at the second tap. Input must therefore stop because the panel is closing, not because it can
  // no longer be seen.
  w->fadeDuration = 1;
  auto* ok = MakeImage(panel, "Ok", {100, 100}, {100, 50});
  ok->AddComponent<engine::Button>()->onClick.AddListener([&] {
    ++onPanel;
    w->Close();
  });

  Tap({150, 125});
  EXPECT_EQ(onPanel, 1);
  // Still drawn (fading), but a second tap passes through to what lies below.
  EXPECT_GT(w->alpha(), 0);
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({150, 125}), below);
  Tap({150, 125});
  EXPECT_EQ(onPanel, 1) << "no double OK";
  EXPECT_EQ(under, 1);

  w->Show();
  Tap({150, 125});
  EXPECT_EQ(onPanel, 2) << "input comes back with Show";
}

TEST_F(WidgetTest, ListenersMayShowCloseOrDestroyAndFaultsAreContained) {
  // With a fade of 0 the state is final as soon as Show or Close returns, so no frames are needed
  // here.
  Widget* a = MakeWidget(false, 0);
  auto* other = MakeImage(a->gameObject()->transform()->parent()->gameObject(), "Other", {0, 0}, {1, 1});
  Widget* b = other->AddComponent<Widget>();
  b->fadeDuration = 0;
  b->RegisterListener("OnClose", [this] { events.push_back("b.OnClose"); });

  // An OnShow that closes another widget and then throws: the next listener
  // still runs and the widget is shown.
  a->RegisterListener("OnShow", [&] {
    // This close happens inside a's own raise, so "b.OnClose" is logged before a's remaining
    // listeners run.
    b->Close();
    throw std::runtime_error("broken listener");
  });
  a->RegisterListener("OnShow", [this] { events.push_back("after"); });
  engine::LogCapture log;
  a->Show();
  EXPECT_EQ(events, (std::vector<std::string>{"OnShow", "b.OnClose", "after"}));
  EXPECT_EQ(a->state(), State::Shown);
  EXPECT_TRUE(log.Contains("broken listener"));

  // A listener that destroys its widget at once ends the raise.
  events.clear();
  // Listeners run in the order they were added: the one from MakeWidget logs "OnClose", this one
  // destroys the widget, and the next must not run.
  a->RegisterListener("OnClose", [a] { engine::DestroyImmediate(a->gameObject()); });
  a->RegisterListener("OnClose", [this] { events.push_back("too late"); });
  // The raw pointer dangles after the close; the Ref turns empty and can still be asked.
  engine::Ref<Widget> ref(a);
  a->Close();
  EXPECT_FALSE(ref);
  EXPECT_EQ(events, (std::vector<std::string>{"OnClose"}));
  // The engine must still tick after a widget was destroyed in the middle of its own call.
  Frames(2);
}

// Records the widget's events from listeners registered in Start, as game
// panels do.
class PanelProbe : public engine::Behaviour {
 public:
  // One list for all instances, kept for the life of the process, so a test has to clear it first.
  static std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
  }
  void Start() override {
    auto* w = gameObject()->GetComponent<Widget>();
    w->RegisterListener("OnShow", [] { log().push_back("OnShow"); });
    w->RegisterListener("OnClose", [] { log().push_back("OnClose"); });
    log().push_back("Start");
  }
};

TEST_F(WidgetTest, SceneHidesWithoutEventsAndClosedPanelsAreFoundByType) {
  const auto root = std::filesystem::temp_directory_path() / "qm_ui_widget_scene";
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the scene is loaded.
  std::ofstream(root / "scenes" / "Panels.json") << R"({
    "objects": [ { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
      { "name": "Bag", "components": [
          { "type": "RectTransform", "size": [300, 200] },
          { "type": "Widget", "visible": false, "fadeDuration": 0 },
          { "type": "PanelProbe" } ] } ] } ]
  })";
  // The scene names this type as text, so it has to be registered before loading.
  engine::ComponentRegistry::Register<PanelProbe>("PanelProbe");
  engine::Resources::SetAssetRoot(root);
  PanelProbe::log().clear();

  engine::Engine::Get().scenes().LoadScene("Panels");
  Frames(2);
  auto* w = engine::FindObjectOfType<Widget>();
  ASSERT_NE(w, nullptr) << "a closed widget is active and found by type";
  EXPECT_EQ(w->state(), State::Closed);
  // Start has run although the widget is hidden, so the listeners are in place before the first
  // Show.
  EXPECT_EQ(PanelProbe::log(), std::vector<std::string>{"Start"});
  EXPECT_FALSE(engine::UiSystem::IsVisible(w->gameObject()));
  w->Show();
  EXPECT_EQ(PanelProbe::log(), (std::vector<std::string>{"Start", "OnShow"}));
  // The asset root is global; later tests would otherwise look in the temporary folder.
  engine::Resources::SetAssetRoot(QM_ASSET_DIR);
}

}  // namespace
}  // namespace uitest
