/*
 * Checks that an exception thrown by a component callback is caught and logged while the engine
 * goes on, and that log lines reach their listeners intact. Components are attached to new
 * objects, Frames ticks the engine, and the captured lines are then searched. The log captures are
 * set up before the actions whose lines are looked for.
 */
#include <stdexcept>
#include <thread>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
struct Thrower : Behaviour {
  int updates = 0;
  void Update() override {
    // Counted before the throw, so the count shows calls entered, not calls finished.
    ++updates;
    throw std::runtime_error("boom in update");
  }
};
struct Counter : Behaviour {
  int updates = 0;
  void Update() override { ++updates; }
};
}  // namespace

TEST_F(EngineTest, AThrowingUpdateEndsOnlyItself) {
  LogCapture log;
  auto* t = GameObject::Create("bad")->AddComponent<Thrower>();
  auto* c = GameObject::Create("good")->AddComponent<Counter>();
  Frames(3);
  // Three calls in three frames: a throw does not stop later updates of the same component.
  EXPECT_EQ(t->updates, 3);
  EXPECT_EQ(c->updates, 3);
  EXPECT_TRUE(log.Contains("boom in update"));
  EXPECT_TRUE(log.Contains("Thrower.Update on 'bad'"));
}

TEST_F(EngineTest, ThrowingAwakeStillAttachesTheComponent) {
  struct BadAwake : Behaviour {
    void Awake() override { throw std::logic_error("bad awake"); }
  };
  LogCapture log;
  GameObject* go = GameObject::Create("x");
  EXPECT_NE(go->AddComponent<BadAwake>(), nullptr);
  Frames(1);
  EXPECT_TRUE(log.Contains("bad awake"));
}

TEST_F(EngineTest, LogSwitchDropsLinesAndListenersHearOtherThreads) {
  LogCapture log;
  Log::SetEnabled(false);
  Log::Info("dropped");
  // Must come before the threads start, or their lines would be dropped too.
  Log::SetEnabled(true);
  std::thread t1([] { for (int i = 0; i < 200; ++i) Log::Warning("from t1"); });
  std::thread t2([] { for (int i = 0; i < 200; ++i) Log::Error("from t2"); });
  // Both joins come before the lines are read, so the exact counts of 200 can show a lost or
  // doubled line.
  t1.join();
  t2.join();
  EXPECT_FALSE(log.Contains("dropped"));
  int n1 = 0, n2 = 0;
  for (auto& l : log.lines()) {
    if (l.text == "from t1" && l.level == LogLevel::Warning) ++n1;
    if (l.text == "from t2" && l.level == LogLevel::Error) ++n2;
  }
  EXPECT_EQ(n1, 200);
  EXPECT_EQ(n2, 200);
}

// Message listeners see each line's kind and stack trace; level listeners see
// asserts and exceptions as errors; a caught exception is an Exception line.
TEST_F(EngineTest, MessageListenersSeeTheKindOfEveryLine) {
  LogCapture levels;
  struct Seen {
    std::string text, trace;
    LogType type;
  };
  std::vector<Seen> seen;
  // The listener holds seen by reference, so it must be removed before seen goes out of scope.
  const int id = Log::AddMessageListener(
      [&](const std::string& m, const std::string& s, LogType t) { seen.push_back({m, s, t}); });
  Log::Info("i");
  Log::Warning("w");
  Log::Error("e");
  Log::WriteMessage(LogType::Assert, "a", "trace");
  GameObject::Create("bad")->AddComponent<Thrower>();
  // One frame gives one exception line; a second would break the count of five.
  Frames(1);
  Log::RemoveMessageListener(id);
  Log::Info("after");
  ASSERT_EQ(seen.size(), 5u);
  const LogType want[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Assert, LogType::Exception};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(seen[i].type, want[i]) << seen[i].text;
  EXPECT_EQ(seen[3].trace, "trace");
  EXPECT_NE(seen[4].text.find("boom in update"), std::string::npos);
  const auto lines = levels.lines();
  // The five lines above plus "after", which this capture still hears once the message listener is
  // gone.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3].level, LogLevel::Error);
  EXPECT_EQ(lines[4].level, LogLevel::Error);
}
