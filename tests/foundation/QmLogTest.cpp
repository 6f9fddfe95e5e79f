/*
 * Checks the exact lines that QmLog writes and the two switches that can silence it. Each table
 * row stores its log call as a function, which the loop runs under a fresh LogCapture, so a row
 * sees only its own line. The switches, engine::Log's enabled flag and QmLog::openLog, are shared
 * by the whole process, so the tests that turn one off turn it on again before they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "FoundationTestSupport.h"
#include "foundation/QmLog.h"

namespace {

using engine::LogLevel;
using qmgame::QmLog;

class QmLogTest : public foundationtest::FoundationTest {};

// Stands for a type that supplies its own text through ToString. It is logged by value, through a
// shared pointer and through a null one.
struct Named {
  std::string ToString() const { return "named"; }
};
// b is 3 although it is the second entry, so the expected "3" shows that the underlying value is
// written and not the position or the name.
enum class Kind { a = 0, b = 3 };

TEST_F(QmLogTest, EachOperationWrapsTheMessageInItsTags) {
  struct Case {
    const char* what;
    // The call is stored and not made while the table is built, because no capture is listening
    // yet.
    std::function<void()> write;
    LogLevel level;
    std::string line;
  };
  // Colour and size follow the level: 20 for info, 24 for warnings, 30 for errors. The tag differs
  // for errors only, and a null or empty message still gives the full frame with nothing in it.
  const Case cases[] = {
      {"info", [] { QmLog::Info("global init"); }, LogLevel::Info,
       "<color=#ffffffff><size=20>----qmgame info----global init</size></color>"},
      {"empty warning keeps the info tag", [] { QmLog::Warning(""); }, LogLevel::Warning,
       "<color=#ffff00ff><size=24>----qmgame info----</size></color>"},
      {"one-letter error", [] { QmLog::Error("x"); }, LogLevel::Error,
       "<color=#ff0000ff><size=30>----qmgame error----x</size></color>"},
      {"log of no object", [] { QmLog::Log(nullptr); }, LogLevel::Info,
       "<color=#ffffffff><size=20>----qmgame info----</size></color>"},
      {"missing text", [] { QmLog::Info(static_cast<const char*>(nullptr)); }, LogLevel::Info,
       "<color=#ffffffff><size=20>----qmgame info----</size></color>"},
      {"tags and line feeds pass unchanged", [] { QmLog::Info("<b>a\nb</b>"); }, LogLevel::Info,
       "<color=#ffffffff><size=20>----qmgame info----<b>a\nb</b></size></color>"},
      {"Chinese", [] { QmLog::Error("没有找到怪物"); }, LogLevel::Error,
       "<color=#ff0000ff><size=30>----qmgame error----没有找到怪物</size></color>"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    c.write();
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0].level, c.level) << c.what;
    EXPECT_EQ(lines[0].text, c.line) << c.what;
  }
}

TEST_F(QmLogTest, LogWritesTheTextFormOfAValue) {
  const std::string open = "<color=#ffffffff><size=20>----qmgame info----", close = "</size></color>";
  struct Case {
    std::function<void()> write;
    std::string message;
  };
  // A null pointer that still has a type, unlike the bare nullptr in the test above. It must give
  // an empty message and not call ToString.
  std::shared_ptr<Named> none;
  const Case cases[] = {
      {[] { QmLog::Log(std::string("text")); }, "text"},
      {[] { QmLog::Log("literal"); }, "literal"},
      {[] { QmLog::Log(-42); }, "-42"},
      {[] { QmLog::Log(1.5f); }, "1.5"},
      {[] { QmLog::Log(true); }, "True"},
      {[] { QmLog::Log(Kind::b); }, "3"},
      {[] { QmLog::Log(Named{}); }, "named"},
      {[] { QmLog::Log(std::make_shared<Named>()); }, "named"},
      {[none] { QmLog::Log(none); }, ""},
      {[] { QmLog::Log('x'); }, "x"},
      {[] {
         char* missing = nullptr;
         QmLog::Log(missing);
       },
       ""},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    c.write();
    ASSERT_EQ(log.lines().size(), 1u) << c.message;
    EXPECT_EQ(log.lines()[0].text, open + c.message + close);
  }
}

TEST_F(QmLogTest, NothingReachesAnyListenerWhileTheEngineLogIsOff) {
  engine::LogCapture log;
  engine::Log::SetEnabled(false);
  QmLog::Info("a");
  QmLog::Warning("b");
  QmLog::Error("c");
  QmLog::Log(1);
  // A line written straight to the engine log is dropped as well, so this switch sits below QmLog.
  engine::Log::Info("plain");
  engine::Log::SetEnabled(true);
  EXPECT_TRUE(log.lines().empty());
  QmLog::Info("back");
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(QmLogTest, OpenLogSilencesAllFour) {
  engine::LogCapture log;
  // This switch stops QmLog's own calls only. The engine line written further down, after it is
  // back on, is the single one captured.
  QmLog::openLog = false;
  QmLog::Info("a");
  QmLog::Warning("b");
  QmLog::Error("c");
  QmLog::Log(1);
  EXPECT_TRUE(log.lines().empty());
  QmLog::openLog = true;
  engine::Log::Info("plain lines are not ours");
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
