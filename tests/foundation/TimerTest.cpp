#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"
#include "FoundationTestSupport.h"

namespace {

using qmgame::Timer;
using qmgame::TimerManager;

class TimerTest : public foundationtest::FoundationTest {
 public:
  void SetUp() override {
    FoundationTest::SetUp();
    // Each test gets a new owner and manager, so no timers carry over from one to the next.
    owner = engine::GameObject::Create("owner");
    tm = owner->AddComponent<TimerManager>();
  }

  // A timer that appends its name to the journal at every tick.
  std::shared_ptr<Timer> Journaled(const std::string& name, float duration, int repeat) {
    // The name is passed twice: first as the timer's Name, which removal goes by, and last as the
    // text payload that the callback receives. The callback holds this fixture's address, so the
    // timer must not tick after the fixture is gone.
    return std::make_shared<Timer>(
        name, duration, repeat, [this](const std::string& n) { journal.push_back(n); }, name);
  }
  // Returns the shared handle so that a test can change the timer, or add it again, after the
  // manager has let it go.
  std::shared_ptr<Timer> Add(const std::string& name, float duration, int repeat) {
    auto t = Journaled(name, duration, repeat);
    tm->AddTimer(t);
    return t;
  }
  int Ticks(const std::string& name) const {
    int n = 0;
    for (auto& j : journal) n += j == name;
    return n;
  }
  // Lists names in the order of adding, which is the reverse of the order in which they tick.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& t : tm->timers()) out.push_back(t->Name);
    return out;
  }

  engine::GameObject* owner = nullptr;
  TimerManager* tm = nullptr;
  std::vector<std::string> journal;
};

// ---------------------------------------------------------------- one timer

TEST_F(TimerTest, StepRulesOfOneTimer) {
  // Duration, repeat count, the seconds of each step; expected ticks and
  // completions.
  struct Case {
    const char* what;
    float duration;
    int repeat;
    std::vector<float> steps;
    int ticks;
    int completes;
  };
  // A tick sets the gathered time back to 0. With steps of 1.75 and 0.5 the first ticks and the
  // second only reaches 0.5; if the spare 0.75 were kept, the second would reach 1.25 and tick
  // again. Once the count is used up, each further expiry completes instead: three steps with a
  // count of 1 give one tick and two completions.
  const Case cases[] = {
      {"not yet at the duration", 1.0f, 0, {0.5f, 0.25f}, 0, 0},
      {"exactly the duration", 1.0f, 0, {0.5f, 0.5f}, 1, 0},
      {"overshoot is dropped", 1.0f, 0, {1.75f, 0.5f}, 1, 0},
      {"duration 0 ticks at every step, even of 0 s", 0.0f, 0, {0.0f, 0.0f, 0.1f}, 3, 0},
      {"one tick, then completions", 1.0f, 1, {1.0f, 1.0f, 1.0f}, 1, 2},
      {"three ticks", 1.0f, 3, {1.0f, 1.0f, 1.0f, 1.0f}, 3, 1},
  };
  for (const Case& c : cases) {
    int ticks = 0, completes = 0;
    // Stepped by hand, without a manager, which is how completions can be seen at all: a manager
    // drops the timer before it could get there.
    Timer t("t", c.duration, c.repeat, [&] { ++ticks; }, [&] { ++completes; });
    for (float s : c.steps) t.Update(s);
    EXPECT_EQ(ticks, c.ticks) << c.what;
    EXPECT_EQ(completes, c.completes) << c.what;
  }
}

TEST_F(TimerTest, ConstructorsSetTheirCallbackAndPayload) {
  std::vector<std::string> seen;
  Timer a("a", 0, 1, [&] { seen.push_back("tick"); });
  Timer b("b", 0, 1, [&](int32_t v) { seen.push_back("int " + std::to_string(v)); }, 7);
  Timer c("c", 0, 1, [&](const std::string& s) { seen.push_back("str " + s); }, std::string("skillone3"));
  Timer d("d", 0, 1, [&](engine::GameObject* go) { seen.push_back(go ? "obj " + go->name() : "obj none"); },
          owner);
  for (Timer* t : {&a, &b, &c, &d}) {
    EXPECT_EQ(t->CurrentRepeatCount, 0);
    EXPECT_EQ(t->elapsedTime(), 0.0f);
    EXPECT_FALSE(t->OnComplete);
    t->Update(0);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"tick", "int 7", "str skillone3", "obj owner"}));
  // Each carries its own payload; the other kinds read as none.
  struct Payload {
    const Timer* timer;
    engine::GameObject* object;
    std::string text;
    int32_t number;
  };
  for (const Payload& p : {Payload{&a, nullptr, "", 0}, Payload{&b, nullptr, "", 7},
                           Payload{&c, nullptr, "skillone3", 0}, Payload{&d, owner, "", 0}}) {
    SCOPED_TRACE(p.timer->Name);
    EXPECT_EQ(p.timer->objPayload(), p.object);
    EXPECT_EQ(p.timer->stringPayload(), p.text);
    EXPECT_EQ(p.timer->intPayload(), p.number);
  }
}

TEST_F(TimerTest, TickCallbacksRunInOrderAndAThrowingOneDoesNotStopTheRest) {
  engine::LogCapture log;
  std::vector<std::string> seen;
  Timer t("boom", 0, 0, [&] {
    seen.push_back("tick");
    throw std::runtime_error("tick failed");
  });
  // The slots are filled in the same order in which they run, after OnTick. The exception from
  // OnTick must be caught for that slot alone, so that the other three still run and the text
  // reaches the log.
  t.OnTickObj = [&](engine::GameObject*) { seen.push_back("obj"); };
  t.OnTickString = [&](const std::string&) { seen.push_back("str"); };
  t.OnTickInt = [&](int32_t) { seen.push_back("int"); };
  t.Update(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"tick", "obj", "str", "int"}));
  EXPECT_TRUE(log.Contains("tick failed"));
}

TEST_F(TimerTest, ACallbackMayClearItsOwnSlot) {
  int ticks = 0;
  auto t = std::make_shared<Timer>("self", 0, 0, [] {});
  // Built with an empty callback first, because the real one needs the timer's address. It takes a
  // plain pointer, since a shared one stored inside the timer would keep the timer alive forever.
  t->OnTick = [&, raw = t.get()] {
    ++ticks;
    raw->OnTick = nullptr;  // destroys the running callback's original
  };
  t->Update(0);
  t->Update(0);
  EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, ASlotIsEmptyForNoCallableAndItsCopiesShareOneThatLivesWhileAnyHoldsIt) {
  using qmgame::TimerCallback;
  // Empty from nothing, nullptr, an empty std::function or a null pointer.
  void (*none)(int32_t) = nullptr;
  const std::function<void(int32_t)> emptyFunction;
  EXPECT_FALSE(TimerCallback<void(int32_t)>());
  EXPECT_FALSE(TimerCallback<void(int32_t)>(nullptr));
  EXPECT_FALSE(TimerCallback<void(int32_t)>(emptyFunction));
  EXPECT_FALSE(TimerCallback<void(int32_t)>(none));
  int sum = 0;
  EXPECT_TRUE(TimerCallback<void(int32_t)>(std::function<void(int32_t)>([&](int32_t n) { sum += n; })));

  // The captures are held once, shared by copies, and go with the last one.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  TimerCallback<void(int32_t)> slot = [token, &sum](int32_t n) { sum += n + *token; };
  token.reset();
  TimerCallback<void(int32_t)> copy = slot;
  EXPECT_EQ(watch.use_count(), 1);
  slot = nullptr;
  EXPECT_FALSE(slot);
  ASSERT_TRUE(copy);
  copy(5);
  EXPECT_EQ(sum, 5);
  TimerCallback<void(int32_t)> moved = std::move(copy);
  EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): a moved-from slot is empty
  EXPECT_FALSE(watch.expired());
  moved = [&](int32_t n) { sum -= n; };
  EXPECT_TRUE(watch.expired());
  moved(2);
  EXPECT_EQ(sum, 3);
}

TEST_F(TimerTest, ObjectPayloadReadsNoneOnceTheObjectIsGone) {
  auto* target = engine::GameObject::Create("target");
  // Starts out non-null, so the null checked at the end must have come from the callback.
  engine::GameObject* seen = target;
  int calls = 0;
  Timer t("t", 0, 0, [&](engine::GameObject* go) { seen = go, ++calls; }, target);
  engine::DestroyImmediate(target);
  t.Update(0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, nullptr);
}

TEST_F(TimerTest, EndlessCountStopsAtTheTopInsteadOfWrapping) {
  Timer t("t", 0, 0, [] {});
  // One below the largest 32-bit value: the first step reaches the top and the second must stay
  // there. Adding one more would overflow a signed integer, which is undefined in C++.
  t.CurrentRepeatCount = 2147483646;
  t.Update(0);
  t.Update(0);
  EXPECT_EQ(t.CurrentRepeatCount, 2147483647);
}

// ---------------------------------------------------------------- the manager

TEST_F(TimerTest, OneShotTicksOnceInTheFirstFrameWithItsTimeAndLeaves) {
  Add("once", 3.0f, 1);
  // Eleven steps of 0.25 s make 2.75 s, still short of 3. Quarters add up exactly in binary, so
  // the twelfth step lands on 3 without rounding.
  for (int frame = 1; frame <= 11; ++frame) {
    tm->Advance(0.25f);
    EXPECT_EQ(Ticks("once"), 0) << frame;
  }
  tm->Advance(0.25f);  // 3 s gathered
  EXPECT_EQ(Ticks("once"), 1);
  EXPECT_TRUE(tm->timers().empty());
}

TEST_F(TimerTest, EndlessTimerStillTicksAfterAnHourUntilRemoved) {
  Add("pulse", 1.0f, 0);
  // 14400 steps of 0.25 s are 3600 s, and the timer expires at each fourth step with nothing left
  // over, hence exactly 3600 ticks.
  for (int i = 0; i < 3600 * 4; ++i) tm->Advance(0.25f);
  EXPECT_EQ(Ticks("pulse"), 3600);
  tm->RemoveTimer("pulse");
  tm->Advance(1.0f);
  EXPECT_EQ(Ticks("pulse"), 3600);
  EXPECT_TRUE(tm->timers().empty());
}

TEST_F(TimerTest, FramesAdvanceByTheScaledFrameTimeAndDropTheOvershoot) {
  // 0.3-s frames: a 1-s timer ticks at 1.2, 2.4, 3.6 s of gathered time.
  std::vector<long long> tickFrames;
  // Each round takes four frames, since three give only 0.9 s. The extra 0.2 s is dropped; if it
  // were carried over, the second tick would come in frame 7 and not 8.
  tm->AddTimer(std::make_shared<Timer>("p", 1.0f, 0, [&] { tickFrames.push_back(engine::Time::frameCount()); }));
  Frames(12, 0.3f);
  EXPECT_EQ(tickFrames, (std::vector<long long>{4, 8, 12}));

  // At scale 0 the frames still run but bring no scaled time, so 20 of them add nothing.
  engine::Time::SetTimeScale(0);
  Frames(20, 0.3f);
  EXPECT_EQ(tickFrames.size(), 3u);
  engine::Time::SetTimeScale(1);

  tm->SetEnabled(false);
  Frames(20, 0.3f);
  EXPECT_EQ(tickFrames.size(), 3u);
  // The tick in frame 12 had just set the time to 0, so any time gathered while paused or disabled
  // would show here.
  EXPECT_EQ(tm->timers()[0]->elapsedTime(), 0.0f);  // nothing gathered meanwhile
}

TEST_F(TimerTest, SharedNamesRemoveTheLatestAddedFirst) {
  auto older = Add("bing", 1.0f, 0);
  Add("other", 1.0f, 0);
  auto newer = Add("bing", 1.0f, 0);
  // Only one timer goes per call, searched from the end of the list: newer is removed and older
  // stays in place.
  tm->RemoveTimer("bing");
  ASSERT_EQ(tm->timers().size(), 2u);
  EXPECT_EQ(tm->timers()[0], older);
  tm->RemoveTimer("missing");
  EXPECT_EQ(Names(), (std::vector<std::string>{"bing", "other"}));
  tm->Advance(1.0f);
  EXPECT_EQ(Ticks("bing"), 1);
  (void)newer;
}

TEST_F(TimerTest, LatestAddedTicksFirstAndTheLongOneShotBeatsThePeriodicTimer) {
  // 20 s x 100 and 2000 s x 1, added in that order: the periodic one loses
  // nothing at 0.5-s steps, so both expire in the same walk, and the later
  // added one goes first.
  Add("periodic", 20.0f, 100);
  Add("single", 2000.0f, 1);
  for (int i = 0; i < 4000; ++i) tm->Advance(0.5f);
  ASSERT_EQ(Ticks("periodic"), 100);
  ASSERT_EQ(Ticks("single"), 1);
  // Ninety-nine periodic ticks fill places 0 to 98 of the journal, so place 99 means that the
  // one-shot came before the hundredth.
  const auto single = std::find(journal.begin(), journal.end(), "single") - journal.begin();
  EXPECT_EQ(single, 99);  // right before the hundredth periodic tick
  EXPECT_TRUE(tm->timers().empty());
}

TEST_F(TimerTest, OnCompleteNeverRunsWhileAManagerDrivesTheTimer) {
  int completes = 0, ticks = 0;
  // The second tick uses up the count and the manager drops the timer in that same step. The next
  // expiry, which would complete it, therefore never happens.
  tm->AddTimer(std::make_shared<Timer>("t", 0.5f, 2, [&] { ++ticks; }, [&] { ++completes; }));
  for (int i = 0; i < 10; ++i) tm->Advance(0.5f);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(completes, 0);
  EXPECT_TRUE(tm->timers().empty());
}

TEST_F(TimerTest, ATimerWhoseCountIsReachedLeavesAfterItsStepWithoutExpiring) {
  // A finished one-shot added again, and a count set from outside to the
  // last tick: each leaves at its next step without ticking, and the others
  // keep their order and their time.
  auto done = Add("done", 5.0f, 1);
  tm->Advance(5.0f);
  ASSERT_TRUE(tm->timers().empty());
  Add("before", 1.0f, 0);
  // Adding a timer again does not reset its count, so this one is still at 1 of 1 and leaves at
  // the next step without a tick.
  tm->AddTimer(done);
  auto counted = Add("counted", 10.0f, 3);
  Add("after", 1.0f, 0);
  counted->CurrentRepeatCount = 3;
  tm->Advance(0.5f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(Ticks("done"), 1);
  EXPECT_EQ(Ticks("counted"), 0);
  EXPECT_EQ(tm->timers()[0]->elapsedTime(), 0.5f);
  tm->Advance(0.5f);
  // The two that stayed reach 1 s together and tick latest first. This shows that removing their
  // neighbours neither lost nor doubled a step for them.
  EXPECT_EQ(journal, (std::vector<std::string>{"done", "after", "before"}));
  // A count below the top still counts on.
  auto endless = Add("endless", 1.0f, 2);
  // One of two ticks is already counted, so the next tick is the last and the timer leaves with
  // it.
  endless->CurrentRepeatCount = 1;
  tm->Advance(1.0f);
  EXPECT_EQ(Ticks("endless"), 1);
  EXPECT_FALSE(tm->HasTimer("endless"));
}

TEST_F(TimerTest, ANullTimerIsIgnored) {
  // Null is turned away when it is added, so the step below has no empty entry to meet.
  tm->AddTimer(nullptr);
  EXPECT_TRUE(tm->timers().empty());
  tm->Advance(1.0f);
}

// ---------------------------------------------------------------- changes during the walk

TEST_F(TimerTest, TickRemovesTheTimerAddedJustBeforeIt) {
  // The meditation pattern: the end timer's tick removes the save timer that
  // was added just before it, then the end timer leaves by itself.
  Add("first", 1.0f, 0);
  Add("save", 1.0f, 0);
  // Removing save shifts the list while end is being stepped. The walk must still reach first
  // exactly once, and must then take out end itself and not whatever moved into its old place.
  tm->AddTimer(std::make_shared<Timer>("end", 1.0f, 1, [&] {
    journal.push_back("end");
    tm->RemoveTimer("save");
  }));
  Add("last", 1.0f, 0);
  tm->Advance(1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"last", "end", "first"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"first", "last"}));
  tm->Advance(1.0f);
  EXPECT_EQ(Ticks("first"), 2);
  EXPECT_EQ(Ticks("last"), 2);
}

TEST_F(TimerTest, ChangesMadeByACallbackDuringTheWalk) {
  // Timers a, b, c, d are added in order (all 1 s, endless); the walk visits
  // d, c, b, a. The callback runs inside the tick of `actor`.
  struct Case {
    const char* what;
    const char* actor;
    std::function<void(TimerManager&, TimerTest&)> change;
    std::vector<std::string> firstWalk;  // ticks of the first walk, in order
    std::vector<std::string> after;      // names listed after it
  };
  // A removed timer ticks only if the walk had already passed it. In the last row b removes a and
  // c: c has ticked, a has not, so the walk reads d, c, b. An added timer waits for the next walk,
  // even with duration 0 and even when the list was emptied just before.
  const Case cases[] = {
      {"removes a timer not yet visited", "c", [](TimerManager& m, TimerTest&) { m.RemoveTimer("a"); },
       {"d", "c", "b"}, {"b", "c", "d"}},
      {"removes a timer already visited", "b", [](TimerManager& m, TimerTest&) { m.RemoveTimer("d"); },
       {"d", "c", "b", "a"}, {"a", "b", "c"}},
      {"removes itself", "c", [](TimerManager& m, TimerTest&) { m.RemoveTimer("c"); },
       {"d", "c", "b", "a"}, {"a", "b", "d"}},
      {"clears the manager", "d", [](TimerManager& m, TimerTest&) { m.CleanTimer(); }, {"d"}, {}},
      {"adds a timer of duration 0", "c", [](TimerManager&, TimerTest& t) { t.Add("new", 0.0f, 0); },
       {"d", "c", "b", "a"}, {"a", "b", "c", "d", "new"}},
      {"clears, then adds", "c",
       [](TimerManager& m, TimerTest& t) {
         m.CleanTimer();
         t.Add("new", 0.0f, 0);
       },
       {"d", "c"}, {"new"}},
      {"removes two, one on each side", "b",
       [](TimerManager& m, TimerTest&) {
         m.RemoveTimer("a");
         m.RemoveTimer("c");
       },
       {"d", "c", "b"}, {"b", "d"}},
  };
  for (const Case& c : cases) {
    // The rows share one manager and one journal, so both are emptied before each row.
    tm->CleanTimer();
    journal.clear();
    for (const char* n : {"a", "b", "c", "d"}) {
      // Add fills the text slot, which leaves OnTick free for the change. OnTick runs first, so
      // the change is made before the actor's own name is written, and the actor still finishes
      // its tick after it has removed itself or cleared the list.
      auto t = Add(n, 1.0f, 0);
      if (std::string(n) == c.actor)
        t->OnTick = [this, &c] { c.change(*tm, *this); };
    }
    tm->Advance(1.0f);
    EXPECT_EQ(journal, c.firstWalk) << c.what;
    EXPECT_EQ(Names(), c.after) << c.what;
  }
}

TEST_F(TimerTest, TheListKeepsItsOrderAsItGrowsAndShrinksAlsoDuringAWalk) {
  // The manager holds a lone timer itself and more in a block: each step
  // crosses between the two, and the walk after it still visits the latest
  // added first.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> names;
    std::vector<std::string> walk;  // ticks of a 1-s walk after the change
  };
  const Step steps[] = {
      {"one", [&] { Add("a", 1.0f, 0); }, {"a"}, {"a"}},
      {"two", [&] { Add("b", 1.0f, 0); }, {"a", "b"}, {"b", "a"}},
      {"five", [&] { for (const char* n : {"c", "d", "e"}) Add(n, 1.0f, 0); }, {"a", "b", "c", "d", "e"},
       {"e", "d", "c", "b", "a"}},
      {"middle, first and last gone", [&] {
         tm->RemoveTimer("c");
         tm->RemoveTimer("a");
         tm->RemoveTimer("e");
       }, {"b", "d"}, {"d", "b"}},
      {"down to one", [&] { tm->RemoveTimer("b"); }, {"d"}, {"d"}},
      {"none", [&] { tm->RemoveTimer("d"); }, {}, {}},
      {"a tick that takes the list down to its own timer", [&] {
         Add("x", 1.0f, 0);
         Add("y", 1.0f, 0)->OnTick = [this] { tm->RemoveTimer("x"); };
       }, {"y"}, {"y"}},
      {"a tick of the lone timer that adds two", [&] {
         tm->timers()[0]->OnTick = [this] {
           tm->timers()[0]->OnTick = nullptr;
           Add("p", 1.0f, 0);
           Add("q", 1.0f, 0);
         };
       }, {"y", "p", "q"}, {"y"}},
      {"the added ones tick from the next walk", [] {}, {"y", "p", "q"}, {"q", "p", "y"}},
      {"cleared from a block, then one again", [&] {
         tm->CleanTimer();
         Add("z", 1.0f, 0);
       }, {"z"}, {"z"}},
  };
  for (const Step& step : steps) {
    step.change();
    journal.clear();
    tm->Advance(1.0f);
    EXPECT_EQ(journal, step.walk) << step.what;
    EXPECT_EQ(Names(), step.names) << step.what;
  }
}

TEST_F(TimerTest, ATimerAddedByACallbackFirstTicksInTheNextFrame) {
  // The spawner ticks and leaves in frame 1, and the new timer ticks and leaves in frame 2, so the
  // list is empty afterwards. The second half stops after one frame to show that the new timer has
  // not ticked by then.
  tm->AddTimer(std::make_shared<Timer>("spawner", 0.25f, 1, [&] { Add("now", 0.0f, 1); }));
  Frames(2, 0.25f);  // the spawner ticks in the first frame
  EXPECT_EQ(Ticks("now"), 1);
  EXPECT_TRUE(tm->timers().empty());

  tm->AddTimer(std::make_shared<Timer>("spawner", 0.25f, 1, [&] { Add("later", 0.0f, 1); }));
  Frames(1, 0.25f);
  EXPECT_EQ(Ticks("later"), 0);
  Frames(1, 0.25f);
  EXPECT_EQ(Ticks("later"), 1);
}

TEST_F(TimerTest, AThrowingTickIsContainedAndTheWalkGoesOn) {
  engine::LogCapture log;
  Add("first", 1.0f, 0);
  tm->AddTimer(std::make_shared<Timer>("bad", 1.0f, 1, [] { throw std::runtime_error("broken tick"); }));
  Add("last", 1.0f, 0);
  tm->Advance(1.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"last", "first"}));
  // The one-shot still leaves after its (failed) tick.
  EXPECT_EQ(Names(), (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(log.Contains("Exception in timer bad: broken tick"));
}

TEST_F(TimerTest, ATickThatDestroysItsOwnObjectEndsItsTimers) {
  int ticks = 0;
  // Destroy takes effect at the end of the frame. With duration 0 the timer would otherwise tick
  // in all three frames.
  tm->AddTimer(std::make_shared<Timer>("die", 0.0f, 0, [&] {
    ++ticks;
    engine::Destroy(owner);
  }));
  Frames(3, 0.25f);
  EXPECT_EQ(ticks, 1);  // the object went at the end of that frame
}

TEST_F(TimerTest, ATickThatDestroysItsObjectAtOnceEndsTheWalk) {
  Add("first", 0.0f, 0);
  // The owner, and with it the manager, is destroyed in the middle of the manager's own walk. The
  // walk must then stop without touching the list, so first never ticks. From here on owner and tm
  // point at destroyed objects, and the test reads the journal only.
  tm->AddTimer(std::make_shared<Timer>("die", 0.0f, 0, [&] { engine::DestroyImmediate(owner); }));
  Add("last", 0.0f, 0);
  Frames(2, 0.25f);
  EXPECT_EQ(journal, (std::vector<std::string>{"last"}));
}

TEST_F(TimerTest, TemplatesNameTheManagerByItsTypeName) {
  // The manager is created from its type name as text, so that name has to match the one it is
  // registered under.
  auto t = engine::Template("Prefabs/Gw/Test", nlohmann::json::parse(R"({"name": "Gw", "components": [{"type": "TimerManager"}]})"));
  engine::GameObject* go = engine::Instantiate(t);
  ASSERT_NE(go, nullptr);
  EXPECT_NE(go->GetComponent<TimerManager>(), nullptr);
}

TEST_F(TimerTest, ACopiedObjectStartsWithNoTimers) {
  // A copied object starts with an empty manager: the timers' callbacks
  // belong to the original.
  Add("mine", 1.0f, 0);
  engine::GameObject* copy = engine::Instantiate(owner);
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<TimerManager>();
  ASSERT_NE(copied, nullptr);
  // The original keeps its timer while the copy has none. A shared timer would be stepped by two
  // managers and would tick too early.
  EXPECT_TRUE(copied->timers().empty());
  EXPECT_EQ(tm->timers().size(), 1u);
}

}  // namespace
