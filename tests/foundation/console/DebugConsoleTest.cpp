/*
 * Feeds a debug console component with log lines and injected keys and pointers, then checks the
 * lines it keeps, whether it is open and what the last GUI pass drew. Input and drawing take
 * effect only as frames run, so the tests put a Frames call between an action and the look at its
 * result. Screen, input and GUI helper are static state shared between tests, which the fixture
 * sets up again around each one.
 */
#include "foundation/console/QmDebugConsoleView.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../FoundationTestSupport.h"
#include "engine/core/DumpSections.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/console/GUIHelper.h"
#include "foundation/console/TestLog.h"

namespace {

using engine::Input;
using engine::LogType;
using engine::Vector2;
using qmgame::GUIHelper;
using qmgame::QmDebugConsoleView;
using Drawn = engine::ImmediateGui::Drawn;

// Seconds per frame; the frame counts below are chosen from it, for example 25 frames for 0.5 s.
constexpr float kDt = 0.02f;

class DebugConsoleTest : public foundationtest::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    GUIHelper::Reset();
    // The positions and line counts expected below hold only for this size.
    engine::Screen::SetSize(1280, 720);
    console = engine::GameObject::Create("DebugConsole")->AddComponent<QmDebugConsoleView>();
    Frames(1, kDt);
    // Drops whatever was logged while the console was created, so that tests can compare exact
    // line counts.
    console->ClearLogs();
  }
  void TearDown() override {
    GUIHelper::Reset();
    FoundationTest::TearDown();
  }
  // Expects a closed console, since Escape toggles it. The key is released again in a frame of its
  // own, which lets a later press count as a new one. A failed assertion here ends only this
  // helper, not the calling test.
  void Open() {
    Input::InjectKey(engine::KeyCode::Escape, true);
    Frames(1, kDt);
    Input::InjectKey(engine::KeyCode::Escape, false);
    Frames(1, kDt);
    ASSERT_TRUE(console->isVisible);
  }
  static std::vector<Drawn> Labels() {
    std::vector<Drawn> out;
    for (const Drawn& d : engine::ImmediateGui::LastPass())
      if (d.kind == Drawn::Kind::Label) out.push_back(d);
    return out;
  }
  // Clicks the console button with that caption (as laid out in the last pass).
  void Press(const std::string& caption) {
    const Drawn* button = nullptr;
    for (const Drawn& d : engine::ImmediateGui::LastPass())
      if (d.kind == Drawn::Kind::Button && d.text == caption) button = &d;
    ASSERT_NE(button, nullptr) << caption;
    const Vector2 gui{button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2};
    // GUI y grows downwards and pointer y upwards. A button at y 610 with height 50 has its middle
    // at 635, so the pointer goes to 720 - 635 = 85.
    const Vector2 pixel{gui.x, static_cast<float>(engine::Screen::height()) - gui.y};
    // Down and up each get their own frame, so the GUI sees a press and then a release over the
    // same button.
    Input::InjectPointerDown(-1, pixel);
    Frames(1, kDt);
    Input::InjectPointerUp(-1, pixel);
    Frames(1, kDt);
  }
  static std::vector<std::string> Texts(const std::vector<QmDebugConsoleView::Log>& logs) {
    std::vector<std::string> out;
    for (const auto& l : logs) out.push_back(l.log);
    return out;
  }
  QmDebugConsoleView* console = nullptr;
};

TEST_F(DebugConsoleTest, LinesKeepTheirKindAndAreDrawnInItsColour) {
  engine::Log::WriteMessage(LogType::Error, "boom", "\n  at Fight()");
  engine::Log::WriteMessage(LogType::Exception, "thrown", "\n  at Tick()");
  engine::Log::WriteMessage(LogType::Warning, "careful", "ignored trace");
  engine::Log::WriteMessage(LogType::Assert, "checked", "");
  engine::Log::Info("plain");
  const auto logs = console->logs();
  ASSERT_EQ(logs.size(), 5u);
  // Only the error keeps its trace, joined on as it came with its own line break; the traces of
  // the exception and the warning are dropped.
  EXPECT_EQ(Texts(logs), (std::vector<std::string>{"boom\n  at Fight()", "thrown", "careful", "checked", "plain"}));
  EXPECT_EQ(logs[1].logType, LogType::Exception);
  EXPECT_EQ(logs[3].logType, LogType::Assert);

  Open();
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 5u);
  const engine::Color red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, white{1, 1, 1, 1};
  // Exceptions share the red of errors, while asserts are drawn white like plain lines.
  const engine::Color want[] = {red, red, yellow, white, white};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(labels[i].color, want[i]) << labels[i].text;
  EXPECT_EQ(GUIHelper::logFontSize, 18);
  // Rows lie one font size apart; the scrolling test below counts on the same 18.
  EXPECT_EQ(labels[1].rect.y - labels[0].rect.y, 18);
  // the box in the middle, the six buttons below the lines
  EXPECT_EQ(console->logsRect.x, 240);
  EXPECT_EQ(console->logsRect.y, 60);
  std::vector<std::string> captions;
  for (const Drawn& d : engine::ImmediateGui::LastPass())
    if (d.kind == Drawn::Kind::Button) {
      captions.push_back(d.text);
      EXPECT_EQ(d.rect.width, 120);
      EXPECT_EQ(d.rect.height, 50);
      EXPECT_EQ(d.rect.y, 610);
    }
  EXPECT_EQ(captions, (std::vector<std::string>{"开启日志", "关闭日志", "暂停", "继续", "清空", "关闭"}));
}

// "开启日志" turns logging on: after "关闭日志" it brings the lines back.
TEST_F(DebugConsoleTest, ButtonsPauseResumeClearAndClose) {
  Open();
  struct Step {
    const char* button;
    const char* line;
    bool kept;
  };
  // Each step starts from the state the one before left. The last one shows that "继续" also brings
  // lines back after "关闭日志", not only after a pause.
  const Step steps[] = {
      {"暂停", "while paused", false},   {"继续", "after resume", true},  {"关闭日志", "logging off", false},
      {"开启日志", "logging on", true}, {"开启日志", "still on", true},   {"关闭日志", "off again", false},
      {"继续", "resumed", true},
  };
  std::vector<std::string> expected;
  for (const Step& s : steps) {
    Press(s.button);
    // Emptied after the press, so the count below is 1 or 0 for this step's line alone.
    console->ClearLogs();
    engine::Log::Info(s.line);
    EXPECT_EQ(console->logCount(), s.kept ? 1u : 0u) << s.button << " then " << s.line;
  }
  // The last step left one line behind, so a count of 0 shows that the button did the clearing.
  Press("清空");
  EXPECT_EQ(console->logCount(), 0u);
  Press("关闭");
  EXPECT_FALSE(console->isVisible);
}

TEST_F(DebugConsoleTest, ThreeMovingFingersOpenIt) {
  struct Case {
    int fingers;
    bool opens;
  };
  for (const Case& c : {Case{2, false}, Case{4, false}, Case{3, true}}) {
    console->isVisible = false;
    // An opening gesture blocks further toggling for a while; zeroing the time keeps one case from
    // affecting the next.
    console->blockToggleConsoleTime = 0;
    for (int f = 0; f < c.fingers; ++f) Input::InjectPointerDown(f, {100.0f + 50 * f, 100});
    // Three fingers resting on the screen are not enough; the console opens in the frame where
    // they move.
    Frames(1, kDt);
    EXPECT_FALSE(console->isVisible) << c.fingers << " fingers, only down";
    for (int f = 0; f < c.fingers; ++f) Input::InjectPointerMove(f, {110.0f + 50 * f, 140});
    Frames(1, kDt);
    EXPECT_EQ(console->isVisible, c.opens) << c.fingers << " fingers";
    // All fingers are lifted before the next case, or they would add to its number.
    for (int f = 0; f < c.fingers; ++f) Input::InjectPointerUp(f, {110.0f + 50 * f, 140});
    Frames(2, kDt);
  }
  // a second gesture within 0.5 s of the first changes nothing
  console->isVisible = false;
  auto gesture = [] {
    for (int f = 0; f < 3; ++f) Input::InjectPointerDown(f, {100.0f + 50 * f, 100});
    Frames(1, kDt);
    for (int f = 0; f < 3; ++f) Input::InjectPointerMove(f, {120.0f + 50 * f, 100});
    Frames(1, kDt);
    for (int f = 0; f < 3; ++f) Input::InjectPointerUp(f, {120.0f + 50 * f, 100});
    Frames(1, kDt);
  };
  // The console last opened in the move frame of the three-finger case. Two frames there and two
  // in this gesture bring its move to 0.08 s later, still inside the block.
  gesture();
  EXPECT_FALSE(console->isVisible);
  // These 25 frames put the next move 0.64 s after the opening, past the 0.5 s.
  Frames(25, kDt);
  gesture();
  EXPECT_TRUE(console->isVisible);
}

TEST_F(DebugConsoleTest, EscapeOpensFreeingTheCursorAndClosesLockingIt) {
  engine::LogCapture log;
  // Locked first, so that the opening has something to free.
  Input::SetCursorLocked(true);
  Open();
  EXPECT_FALSE(Input::cursorLocked());
  Input::InjectKey(engine::KeyCode::Escape, true);
  Frames(1, kDt);
  EXPECT_FALSE(console->isVisible);
  EXPECT_TRUE(Input::cursorLocked());
  // Matched exactly as the console logs it, spelling included.
  EXPECT_TRUE(log.Contains("curso is lock"));
}

TEST_F(DebugConsoleTest, ANewLineMovesAViewNearTheEndDownByTwoLines) {
  Open();  // the first drawing sets the font size
  // Hidden from here on: the view has to follow new lines even while the console is closed.
  console->isVisible = false;
  Frames(1, kDt);
  for (int i = 0; i < 200; ++i) engine::Log::Info("line " + std::to_string(i));
  Frames(1, kDt);
  // 720 x 0.8 / 18 = 32 lines fit: the view follows while its top line is
  // at most 32 lines from the end (the new line counted)
  struct Case {
    int linesFromThreshold;
    bool moves;
  };
  for (const Case& c : {Case{0, true}, Case{5, true}, Case{-1, false}, Case{-100, false}}) {
    const int count = static_cast<int>(console->logCount()) + 1;
    const float from = static_cast<float>((count - 32 + c.linesFromThreshold) * 18);
    console->scrollViewVector.y = from;
    engine::Log::Info("one more");
    Frames(1, kDt);
    EXPECT_FLOAT_EQ(console->scrollViewVector.y, c.moves ? from + 36 : from) << c.linesFromThreshold;
    // The frame that handled the new line has also taken back its flag.
    EXPECT_FALSE(console->newLogAdded());
  }
}

TEST_F(DebugConsoleTest, LinesFromOtherThreadsMeetDrawingAndClearing) {
  Open();
  std::vector<std::thread> loggers;
  for (int t = 0; t < 4; ++t)
    loggers.emplace_back([t] {
      for (int i = 0; i < 300; ++i) engine::Log::Warning("thread " + std::to_string(t));
    });
  // Drawing runs on this thread while the others log. No count is checked in this half, because
  // how many lines land before or after the clear depends on timing.
  for (int f = 0; f < 20; ++f) {
    Frames(1, kDt);
    if (f == 10) console->ClearLogs();
  }
  for (auto& l : loggers) l.join();
  // Cleared when no logger is left, so the second half starts from zero and must end with exactly
  // 4 x 250 = 1000 lines; a lost line would show.
  console->ClearLogs();
  std::vector<std::thread> more;
  for (int t = 0; t < 4; ++t)
    more.emplace_back([] {
      for (int i = 0; i < 250; ++i) engine::Log::Info("x");
    });
  Frames(5, kDt);
  for (auto& l : more) l.join();
  EXPECT_EQ(console->logCount(), 1000u);
}

TEST_F(DebugConsoleTest, TheDumpShowsTheConsole) {
  engine::Log::Warning("dumped");
  Open();
  const auto dump = engine::DumpSections::Build();
  ASSERT_TRUE(dump.contains("console"));
  EXPECT_EQ(dump["console"]["open"], true);
  // Logged before the opening and still last, so opening the console adds no line after it.
  EXPECT_EQ(dump["console"]["last"].back()["text"], "dumped");
  EXPECT_EQ(dump["console"]["last"].back()["type"], "warning");
}

TEST_F(DebugConsoleTest, TestLogWritesItsLinesEverySecond) {
  engine::GameObject::Create("Probe")->AddComponent<qmgame::TestLog>();
  Frames(1, kDt);
  // Lines from the probe's first frame are dropped; the counts below cover only the 3.2 s that
  // follow.
  console->ClearLogs();
  Frames(160, kDt);  // 3.2 s
  std::vector<std::string> starts;
  int loops = 0;
  for (const auto& l : console->logs()) {
    if (l.log.find("FunWaitForSeconds start") != std::string::npos) starts.push_back(l.log);
    if (l.log.find("FunWaitForSeconds loop") != std::string::npos) ++loops;
  }
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_EQ(loops, 2);
}

}  // namespace
