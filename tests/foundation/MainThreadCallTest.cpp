/*
 * Checks the queue that hands work from other threads to the main thread. Static calls post
 * actions into one shared queue, and a component on a scene object empties it while the engine
 * ticks a frame. So the cases post actions, run frames with Frames() and then compare what ran, in
 * which order, and how much is still queued.
 */
#include "foundation/MainThreadCall.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "FoundationTestSupport.h"
#include "engine/core/GameObject.h"

namespace {

using qmgame::MainThreadCall;

class MainThreadCallTest : public foundationtest::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The queue is static and outlives a case, so each case starts by emptying it.
    MainThreadCall::Clear();
  }
  void TearDown() override {
    // Queued actions hold references to locals of a test body; a leftover one must not run in a
    // later case.
    MainThreadCall::Clear();
    FoundationTest::TearDown();
  }
  static void MakeDispatcher() { engine::GameObject::Create("Dispatcher")->AddComponent<MainThreadCall>(); }
};

TEST_F(MainThreadCallTest, ActionsFromTenThreadsRunOnceOnTheMainThreadInOrderPerThread) {
  MakeDispatcher();
  Frames(1, 0.02f);
  const std::thread::id mainId = std::this_thread::get_id();
  EXPECT_EQ(MainThreadCall::MainThreadID(), mainId);

  constexpr int kThreads = 10, kEach = 200;
  std::vector<std::vector<int>> seen(kThreads);  // touched only by actions, on the main thread
  std::atomic<int> wrongThread{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        MainThreadCall::AddCall([&, t, i] {
          if (std::this_thread::get_id() != mainId) ++wrongThread;
          // No lock is needed here: the drain runs these actions one after another on a single
          // thread.
          seen[t].push_back(i);
        });
    });
  // After the joins every post has happened and no frame has run since, so the count is exactly 10
  // x 200 = 2000.
  for (auto& w : workers) w.join();
  EXPECT_EQ(MainThreadCall::count(), kThreads * kEach);
  Frames(1, 0.02f);
  EXPECT_EQ(MainThreadCall::count(), 0);
  EXPECT_EQ(wrongThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
    // Only the order within one thread is fixed; how the threads interleave is left open.
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
  Frames(2, 0.02f);  // nothing runs twice
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(seen[t].size(), static_cast<size_t>(kEach));
}

TEST_F(MainThreadCallTest, PostingWhileTheDrainRunsWaitsForTheNextFrame) {
  MakeDispatcher();
  std::vector<std::string> order;
  MainThreadCall::AddCall([&] {
    order.push_back("first");
    MainThreadCall::AddCall([&] { order.push_back("posted by first"); });
  });
  MainThreadCall::AddCall([&] { order.push_back("second"); });
  Frames(1, 0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  Frames(1, 0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "posted by first"}));
}

TEST_F(MainThreadCallTest, AThrowingActionIsLoggedAndTheRestOfTheDrainRuns) {
  MakeDispatcher();
  engine::LogCapture log;
  std::vector<int> ran;
  MainThreadCall::AddCall([&] { ran.push_back(1); });
  MainThreadCall::AddCall([] { throw std::runtime_error("socket closed"); });
  MainThreadCall::AddCall(nullptr);  // an empty action is skipped
  MainThreadCall::AddCall([&] { ran.push_back(3); });
  Frames(1, 0.02f);
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains("socket closed"));
  EXPECT_EQ(MainThreadCall::count(), 0);
}

TEST_F(MainThreadCallTest, WithoutADispatcherInAnySceneActionsStayQueued) {
  int ran = 0;
  MainThreadCall::AddCall([&] { ++ran; });
  Frames(3, 0.02f);
  EXPECT_EQ(ran, 0);
  // Frames alone do not drain the queue, and the waiting action is kept, not dropped, until a
  // dispatcher exists.
  EXPECT_EQ(MainThreadCall::count(), 1);
  MakeDispatcher();
  Frames(1, 0.02f);
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadCallTest, SafeCallbackCapturesItsValuesWhenCalled) {
  MakeDispatcher();
  std::string got;
  std::string name = "甲";
  int score = 5;
  MainThreadCall::SafeCallback([&](const std::string& n, int s) { got = n + std::to_string(s); }, name, score);
  MainThreadCall::SafeCallback([&](int a, int b, int c, int d) { got += std::to_string(a + b + c + d); }, 1, 2, 3, 4);
  // Changed after the post but before the drain: the result must still use 5, then append 1+2+3+4
  // = 10, giving 5 and 10 side by side.
  name = "乙";
  score = 9;
  Frames(1, 0.02f);
  EXPECT_EQ(got, "甲510");
}

}  // namespace
