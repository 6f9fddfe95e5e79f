// The script actions "tap" and "drag".
#include "UiTestSupport.h"
#include "engine/core/DumpSections.h"
#include "engine/core/ScriptPlayer.h"
#include "engine/ui/Button.h"

namespace uitest {
namespace {

// Plays small scripts against a real canvas and checks which widgets their taps and drags reach,
// and in which frame. Run loads a text, then for each frame steps the player and ticks the engine;
// the "mark" action set up beforehand notes the current frame in the fixture. Tests read the
// results from marks and errors, or from listeners on the widgets themselves.
class ScriptActionsTest : public UiTest {
 protected:
  // Runs the script frame by frame, as the runner does; returns the frame
  // count at which each "mark" line ran.
  std::vector<int> Run(const std::string& text, int frames = 30) {
    engine::ScriptPlayer player;
    std::string error;
    EXPECT_TRUE(player.LoadText(text, &error)) << error;
    marks.clear();
    for (frame = 0; frame < frames; ++frame) {
      player.Step(0.02f);
      engine::Engine::Get().Tick(0.02f);
    }
    errors = player.errors();
    return marks;
  }
  void SetUp() override {
    UiTest::SetUp();
    // The handler holds this fixture's address, so it is registered anew for each test.
    engine::ScriptPlayer::RegisterAction("mark", "mark", [this](const std::vector<std::string>&) -> float {
      marks.push_back(frame);
      return 0;
    });
  }
  std::vector<int> marks;
  int frame = 0;
  int errors = 0;
};

TEST_F(ScriptActionsTest, TapClicksTheWidgetAtItsCentreBeforeTheNextLine) {
  auto* canvas = MakeCanvas();
  auto* panel = MakeRect(canvas, "Settings", {400, 200}, {300, 300});
  // The -1 tells a "check" line that never ran from one that ran before any click.
  int clicks = 0, clicksSeenByMark = -1;
  MakeImage(panel, "Quit", {100, 100}, {80, 40})->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  engine::ScriptPlayer::RegisterAction("check", "check", [&](const std::vector<std::string>&) -> float {
    clicksSeenByMark = clicks;
    return 0;
  });
  // The button's centre is at 400 + 100 + 40 = 540 across and 200 + 100 + 20 = 320 up. A path may
  // start at the canvas or at an element below it.
  Run("tap Canvas/Settings/Quit\ncheck\ntap Settings/Quit\ntap Settings/Quit\n");
  EXPECT_EQ(clicks, 3) << "taps in a row stay apart";
  EXPECT_EQ(clicksSeenByMark, 1) << "the line after a tap sees its click";
  EXPECT_EQ(errors, 0);
}

TEST_F(ScriptActionsTest, TapOnAMissingWidgetIsAScriptError) {
  MakeCanvas();
  engine::LogCapture log;
  Run("tap Canvas/Nothing\nmark\n", 3);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(log.Contains("no UI element 'Canvas/Nothing'"));
  EXPECT_EQ(marks.size(), 1u) << "the script goes on";
}

TEST_F(ScriptActionsTest, APointMustBeFinite) {
  MakeCanvas();
  engine::LogCapture log;
  // 1e39 is beyond the range of a float, so it is no finite point either. A target that is not a
  // finite point is looked up as a path, hence the log texts; only "tap 10,10" passes, which
  // leaves three errors.
  Run("tap nan,nan\ndrag 0,0 inf,0\ntap 1e39,0\ntap 10,10\nmark\n", 10);
  EXPECT_EQ(errors, 3);
  EXPECT_TRUE(log.Contains("no UI element 'nan,nan'"));
  EXPECT_TRUE(log.Contains("no UI element 'inf,0'"));
  EXPECT_EQ(marks.size(), 1u);
}

TEST_F(ScriptActionsTest, TheStateDumpDescribesTheUi) {
  MakeImage(MakeCanvas(), "Quit", {100, 100}, {80, 40});
  const nlohmann::json ui = engine::DumpSections::Build()["ui"];
  ASSERT_TRUE(ui.is_array()) << ui;
  EXPECT_TRUE(std::any_of(ui.begin(), ui.end(), [](const nlohmann::json& e) { return e["path"] == "Canvas/Quit"; }))
      << ui;
}

TEST_F(ScriptActionsTest, DragMovesFromOneWidgetToAnotherAndReleasesThere) {
  auto* canvas = MakeCanvas();
  std::vector<std::string> log;
  auto* a = MakeImage(canvas, "SlotA", {0, 0}, {100, 100});
  auto* b = MakeImage(canvas, "SlotB", {500, 0}, {100, 100});
  a->AddComponent<EventLog>(&log, "a");
  b->AddComponent<EventLog>(&log, "b");
  // The second drag names the two centres by coordinates, SlotB's 550,50 back to SlotA's 50,50.
  Run("wait 0.02\ndrag Canvas/SlotA Canvas/SlotB\nmark\ndrag 550,50 50,50\n");
  // Moves and hover changes are dropped, so the order of press, release and drop can be compared
  // alone.
  std::erase_if(log, [](const std::string& s) {
    return s.find(":drag") != std::string::npos || s.find("enter") != std::string::npos ||
           s.find("exit") != std::string::npos;
  });
  EXPECT_EQ(log, (std::vector<std::string>{"a:down", "a:begin-drag", "a:up", "b:drop", "a:end-drag", "b:down",
                                           "b:begin-drag", "b:up", "a:drop", "b:end-drag"}));
  ASSERT_EQ(marks.size(), 1u);
  // Frame 0 is the wait, frames 1 to 7 are the drag's seven steps, so the mark runs in frame 8.
  EXPECT_EQ(marks[0], 8) << "one frame of wait, then the press, five moves and the release";
}

}  // namespace
}  // namespace uitest
