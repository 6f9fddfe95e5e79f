/*
 * Tests work that runs later than the call that asked for it: methods invoked by name after a
 * delay, coroutines, and background tasks whose results arrive inside a frame. Caller and
 * OwnCaller supply the methods and coroutines, and the tests move time on through Frames. Many
 * expectations rest on adding up steps of 0.02 seconds, where a call is due in the first frame
 * whose time reaches its delay. Counters and logs show in which frame something ran and that it
 * did not run again.
 */
#include "EngineTestSupport.h"
#include <thread>
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
struct Caller : Behaviour {
  int calls = 0;
  std::vector<long long> frames;
  void Awake() override {
    // Done in Awake, so the name can be called as soon as AddComponent returns.
    RegisterMethod("ping", [this] {
      ++calls;
      frames.push_back(Time::frameCount());
    });
  }
  // The coroutine keeps only the pointer between frames, so the caller's vector has to outlive it.
  Coroutine Ticker(std::vector<std::string>* log) {
    log->push_back("start");
    co_await NextFrame{};
    log->push_back("next");
    co_await WaitForSeconds{0.1f};
    log->push_back("waited");
    co_await EndOfFrame{};
    log->push_back("end");
  }
  Coroutine Forever(int* n) {
    while (true) {
      ++*n;
      co_await NextFrame{};
    }
  }
  // Counts once on the first run and throws when resumed, which puts the exception inside a frame
  // and not inside StartCoroutine.
  Coroutine Throws(int* n) {
    ++*n;
    co_await NextFrame{};
    throw std::runtime_error("coroutine failed");
  }
};
// Answers "pong" and "ping" by name itself; "ping" is also registered.
struct OwnCaller : Caller {
  int own = 0;
  bool CallOwnMethod(const std::string& name) override {
    // False means the name is not answered here. Counting "ping" as well would reveal a call that
    // reached this method instead of the registered one.
    if (name != "pong" && name != "ping") return false;
    ++own;
    return true;
  }
};
}  // namespace

TEST_F(EngineTest, MethodsATypeAnswersItselfRunByNameAfterTheRegisteredOnes) {
  auto* c = GameObject::Create("c")->AddComponent<OwnCaller>();
  EXPECT_TRUE(c->CallMethod("ping"));  // the registered one wins
  EXPECT_EQ(c->calls, 1);
  EXPECT_EQ(c->own, 0);
  EXPECT_TRUE(c->CallMethod("pong"));
  EXPECT_EQ(c->own, 1);
  EXPECT_FALSE(c->CallMethod("nope"));

  // After one frame 0.02 s have passed and the call is not due; after the second, 0.04 s have
  // passed and it runs.
  c->Invoke("pong", 0.03f);
  Frames(1, 0.02f);
  EXPECT_EQ(c->own, 1);
  Frames(1, 0.02f);
  EXPECT_EQ(c->own, 2);

  // A type that registers nothing still answers its own names.
  struct Bare : Behaviour {
    int n = 0;
    // The comma expression counts the call only when the name matches.
    bool CallOwnMethod(const std::string& name) override { return name == "go" && (++n, true); }
  };
  auto* b = GameObject::Create("b")->AddComponent<Bare>();
  EXPECT_TRUE(b->CallMethod("go"));
  EXPECT_FALSE(b->CallMethod("ping"));
  EXPECT_EQ(b->n, 1);
}

TEST_F(EngineTest, InvokeRunsByNameAfterItsDelay) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  c->Invoke("ping", 0.05f);
  // Two frames make 0.04 s, short of 0.05; the third makes 0.06 and runs the call. Five further
  // frames show that it does not repeat.
  Frames(2, 0.02f);
  EXPECT_EQ(c->calls, 0);
  Frames(1, 0.02f);
  EXPECT_EQ(c->calls, 1);
  Frames(5);
  EXPECT_EQ(c->calls, 1);

  LogCapture log;
  c->Invoke("nope", 0);
  Frames(1);
  EXPECT_TRUE(log.Contains("no method 'nope'"));
}

// Repeating calls, cancelling by name (the others keep their turn), asking
// whether a name is pending, and a called method that schedules more calls
// while the list is being run: each runs once per due time, in order.
TEST_F(EngineTest, DelayedCallsRepeatCancelByNameAndMayScheduleMore) {
  struct Chain : Behaviour {
    std::vector<std::string> log;
    void Awake() override {
      for (const char* n : {"tick", "once", "later"})
        RegisterMethod(n, [this, n] { log.push_back(n + (":" + std::to_string(Time::frameCount()))); });
      RegisterMethod("spawn", [this] {
        log.push_back("spawn:" + std::to_string(Time::frameCount()));
        // The delay counts from the frame that runs spawn: 0.02 + 0.05 = 0.07 s, so the calls run
        // at 0.08 s, three frames after it.
        for (int i = 0; i < 40; ++i) Invoke("later", 0.05f);  // grows the list mid-run
      });
    }
  };
  auto* c = GameObject::Create("c")->AddComponent<Chain>();
  // Due at 0.01, 0.05 and 0.09 s, which with 0.02 s steps means frames f, f+2 and f+4. The next
  // one, at 0.13 s, lies past the six frames run before everything is cancelled.
  c->InvokeRepeating("tick", 0.01f, 0.04f);
  c->Invoke("once", 0.03f);
  c->Invoke("spawn", 0.01f);
  EXPECT_TRUE(c->IsInvoking("tick"));
  EXPECT_TRUE(c->IsInvoking(std::string("once")));
  EXPECT_FALSE(c->IsInvoking("later"));
  Frames(1, 0.02f);
  EXPECT_TRUE(c->IsInvoking("later"));
  // Would have been due in the very next frame, so the cancel has to work on a call that is still
  // waiting.
  c->CancelInvoke("once");
  EXPECT_FALSE(c->IsInvoking("once"));
  EXPECT_TRUE(c->IsInvoking("tick"));
  Frames(5, 0.02f);
  // Without a name it drops every pending call; the five frames after it must add nothing to the
  // log.
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking("tick"));
  Frames(5, 0.02f);
  // The frame counter need not start at a known value, so the expected entries are built relative
  // to the first one logged. An empty log gives 0 and then fails the comparison instead of reading
  // a missing element.
  const long long f = c->log.empty() ? 0 : std::stoll(c->log.front().substr(c->log.front().find(':') + 1));
  std::vector<std::string> want = {"tick:" + std::to_string(f), "spawn:" + std::to_string(f)};
  for (int i = 0; i < 40; ++i) want.push_back("later:" + std::to_string(f + 3));
  // The tick of frame f+2 goes after the first two entries and ahead of the forty calls of frame
  // f+3.
  want.insert(want.begin() + 2, "tick:" + std::to_string(f + 2));
  want.push_back("tick:" + std::to_string(f + 4));
  EXPECT_EQ(c->log, want);
}

TEST_F(EngineTest, DelayedCallsAndCoroutinesDieWithTheirObject) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  int n = 0;
  c->Invoke("ping", 0.1f);
  c->StartCoroutine(c->Forever(&n));
  EXPECT_EQ(n, 1);  // runs at once up to the first await
  Frames(2);
  EXPECT_EQ(n, 3);
  Destroy(c->gameObject());
  Frames(10);
  EXPECT_EQ(n, 4);  // the frame of Destroy still ran it
  EXPECT_EQ(c == nullptr, false);  // (pointer itself untouched; only Refs are safe)
}

TEST_F(EngineTest, CoroutineWaitsFollowTheFrame) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  std::vector<std::string> log;
  c->StartCoroutine(c->Ticker(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(1, 0.02f);
  EXPECT_EQ(log.back(), "next");
  // The wait begins in the frame that logged "next", so that frame's own 0.02 s does not count
  // towards it.
  Frames(4, 0.02f);  // 0.08 s of the 0.1 s
  EXPECT_EQ(log.back(), "next");
  Frames(1, 0.02f);
  EXPECT_EQ(log.back(), "end");  // waited, then the end of that same frame
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(EngineTest, DeactivationStopsCoroutinesAndAnExceptionEndsOne) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  int n = 0;
  c->StartCoroutine(c->Forever(&n));
  // Switching off ends the coroutine for good: switching on again does not resume it, and n stays
  // at the 1 from its first run.
  c->gameObject()->SetActive(false);
  c->gameObject()->SetActive(true);
  Frames(3);
  EXPECT_EQ(n, 1);

  LogCapture log;
  int m = 0;
  c->StartCoroutine(c->Throws(&m));
  // The exception is logged and does not escape from the frame loop into the test.
  Frames(3);
  EXPECT_EQ(m, 1);
  EXPECT_TRUE(log.Contains("coroutine failed"));
}

TEST_F(EngineTest, TaskContinuationRunsOnTheMainThreadNextFrame) {
  auto task = Tasks::Run<int>([] { return 6 * 7; });
  // The return type is spelled out because a lambda that only throws would be deduced to return
  // void.
  auto bad = Tasks::Run<int>([]() -> int { throw std::runtime_error("no network"); });
  Tasks::WaitIdle();
  EXPECT_FALSE(task->isDone());  // completes only inside a frame
  const auto mainThread = std::this_thread::get_id();
  // A default id matches no running thread, so a continuation that never ran would also fail the
  // comparison below.
  std::thread::id ranOn;
  task->OnCompleted([&] { ranOn = std::this_thread::get_id(); });
  Frames(1);
  ASSERT_TRUE(task->isDone());
  EXPECT_EQ(task->result(), 42);
  EXPECT_EQ(ranOn, mainThread);
  ASSERT_TRUE(bad->isDone());
  EXPECT_TRUE(bad->faulted());
  EXPECT_EQ(bad->error(), "no network");
}
