// The further triggers of the machine, each evaluated on a creature with a
// player stand-in: a table of settings and the answer they give.
#include <functional>

#include "CreatureTestSupport.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/triggers/AudioTrigger.h"
#include "creature_ai/triggers/CheckVariableTrigger.h"
#include "creature_ai/triggers/CurrentStateTrigger.h"
#include "creature_ai/triggers/DistanceBeyondTrigger.h"
#include "creature_ai/triggers/DistanceStartTrigger.h"
#include "creature_ai/triggers/GoToRandomStateTrigger.h"
#include "creature_ai/triggers/GroupTrigger.h"
#include "creature_ai/triggers/HighHealthTrigger.h"
#include "creature_ai/triggers/InPlayerViewTrigger.h"
#include "creature_ai/triggers/InSameLayerTrigger.h"
#include "creature_ai/triggers/IsAliveTrigger.h"
#include "creature_ai/triggers/IsObstructedFromPlayers.h"
#include "creature_ai/triggers/IsOnOffMeshLinkTrigger.h"
#include "creature_ai/triggers/ItemCountTrigger.h"
#include "creature_ai/triggers/KeyDownTrigger.h"
#include "creature_ai/triggers/KeyUpTrigger.h"
#include "creature_ai/triggers/LastStateTrigger.h"
#include "creature_ai/triggers/LineOfSightTrigger.h"
#include "creature_ai/triggers/LowHealthTrigger.h"
#include "creature_ai/triggers/NoPlayerInSightTrigger.h"
#include "creature_ai/triggers/PathReachableTrigger.h"
#include "creature_ai/triggers/QmLingshouDistanceTrigger.h"
#include "creature_ai/triggers/SpeedExceededTrigger.h"
#include "creature_ai/triggers/TriggerSkeleton.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace creaturetest {
namespace {

using namespace CreatureMind;

// A sub-trigger that always fails. Inside a group it adds nothing to the answer, so a group
// holding just this one has to fail.
struct Never : BaseTrigger {
  bool Evaluate(CreatureMinds&) override { return false; }
};
// The counterpart that always holds: one of these beside a failing sub-trigger is enough to make a
// group hold.
struct Always : BaseTrigger {
  bool Evaluate(CreatureMinds&) override { return true; }
};
// Supplies the comparison the distance trigger leaves to its subclasses. The threshold stays at
// the inherited default, and the two rows using this type pin it loosely: distance 5 has to pass
// and distance 12 has to fail.
struct Near10 : QmLingshouDistanceTrigger {
  bool Compare(float d) override { return d < distanceThreshold; }
};

// Puts one spawned creature at the origin and one player 5 units along x, so distances in the
// tests can be read straight off the player's x coordinate.
class FurtherTriggersTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
    minds = Spawn(Row("小骷髅"), {0, 0, 0});
    ASSERT_TRUE(minds);
    Seconds(2.2f);  // the list is built
    // More than two seconds have run since the spawn, so the creature is put back at the origin,
    // from which the tests measure. Its agent, where it has one, is warped as well, so that both
    // agree on the place.
    minds->transform()->SetPosition({0, 0, 0});
    if (auto* agent = minds->navMeshAgent.get()) agent->Warp({0, 0, 0});
    player = Player({5, 0, 0}, false);
    Frames(1);
  }
  // Initialises `t` on the creature (with the shared finder) and evaluates it.
  bool Ask(BaseTrigger& t) {
    // Initialises only on the first call. A trigger asked repeatedly keeps what it remembers
    // between evaluations, such as a running wait or the last position seen.
    if (!t.creatureMinds) t.HandleInit(*minds, minds->objectFinder.get());
    // The tag search is reused within a frame, so it is dropped before the finder caches again. In
    // the other order the finder would take over the old result and miss a player switched off or
    // moved just before.
    CreatureMind::TagSearch::Invalidate();
    minds->objectFinder->CacheTransforms();
    // HandleEvaluate, unlike a bare Evaluate, also takes sub-triggers into account, which the
    // group checks depend on.
    return t.HandleEvaluate(*minds);
  }
  void PlayerAt(Vector3 p) {
    player->transform()->SetPosition(p);
    CreatureMind::TagSearch::Invalidate();
    minds->objectFinder->CacheTransforms();
  }
  CreatureMinds* minds = nullptr;
  engine::GameObject* player = nullptr;
};

TEST_F(FurtherTriggersTest, SettingsAndAnswers) {
  using Var = CreatureMindVariable;
  // One row of the table. `make` builds a new trigger for its row, so no timer or remembered
  // position passes from one row to the next; `what` names the row in a failure message.
  struct Case {
    const char* what;
    std::function<std::unique_ptr<BaseTrigger>()> make;
    std::function<void()> setup;
    bool holds;
  };
  // Returns a factory, not a trigger. The settings are captured by value because the factory runs
  // in the loop, long after this call has returned. `index` picks the variable to read, and the
  // list holds just one, at 0.
  auto variable = [](CheckVariableTrigger::Comparison c, float n, int index = 0) {
    return [=] {
      auto t = std::make_unique<CheckVariableTrigger>();
      t->varIndex = index;
      t->checkCondition = c;
      t->numValue = n;
      return std::unique_ptr<BaseTrigger>(std::move(t));
    };
  };
  // Replaces the whole variable list with a single entry, so whatever an earlier row stored is
  // gone.
  auto vars = [this](Var::VarType type, const char* value) {
    return [=, this] { minds->extras().userVariables = {Var("v", type, value)}; };
  };
  using C = CheckVariableTrigger::Comparison;
  auto beyond = [] { return std::unique_ptr<BaseTrigger>(std::make_unique<DistanceBeyondTrigger>()); };
  auto hp = [this](int cur) { return [=, this] { minds->qmUseZbGwInfo->curHp = cur; }; };
  auto high = [] { return std::unique_ptr<BaseTrigger>(std::make_unique<HighHealthTrigger>()); };
  auto low = [] { return std::unique_ptr<BaseTrigger>(std::make_unique<LowHealthTrigger>()); };
  using IC = ItemCountTrigger::Comparison;
  auto count = [](IC c, int n) {
    return [=] {
      auto t = std::make_unique<ItemCountTrigger>();
      t->condition = c;
      t->itemCount = n;
      return std::unique_ptr<BaseTrigger>(std::move(t));
    };
  };
  // For rows that are content with the state the loop restores: player active at distance 5 and
  // health full.
  auto none = [] {};
  // The boolean rows pass LessThan with 0, yet "True" holds: the answer follows the truth value,
  // since 1 < 0 as a number comparison would fail. Text that is not a whole number reads 0 as an
  // integer, so "2.5" equals 0. An index past the end fails, although 3 < 5 would hold at index 0.
  // With nobody active, the beyond trigger holds.
  const Case cases[] = {
      {"float 3 < 5", variable(C::LessThan, 5), vars(Var::VarType::Float, "3"), true},
      {"float 3 > 5", variable(C::GreaterThan, 5), vars(Var::VarType::Float, "3"), false},
      {"float 3 == 3", variable(C::EqualTo, 3), vars(Var::VarType::Float, "3"), true},
      {"integer 2 > 1", variable(C::GreaterThan, 1), vars(Var::VarType::Integer, "2"), true},
      {"integer 2.5 reads 0", variable(C::EqualTo, 0), vars(Var::VarType::Integer, "2.5"), true},
      {"text reads 0", variable(C::LessThan, 1), vars(Var::VarType::Float, "x"), true},
      {"boolean True", variable(C::LessThan, 0), vars(Var::VarType::Boolean, "True"), true},
      {"boolean TRUE is false", variable(C::LessThan, 0), vars(Var::VarType::Boolean, "TRUE"), false},
      {"missing variable", variable(C::LessThan, 5, 3), vars(Var::VarType::Float, "3"), false},
      {"beyond: player at 15", beyond, [this] { PlayerAt({15, 0, 0}); }, true},
      {"beyond: player at 5", beyond, [this] { PlayerAt({5, 0, 0}); }, false},
      {"beyond: nobody", beyond, [this] { player->SetActive(false); }, true},
      {"high health 60", high, hp(60), true},
      {"high health 50", high, hp(50), false},
      {"low health 50", low, hp(50), true},
      {"low health 51", low, hp(51), false},
      {"alive", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<IsAliveTrigger>()); }, hp(1), true},
      // the record handed over stays full; the combat copy is what hits lower
      {"dead", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<IsAliveTrigger>()); }, hp(0), false},
      {"no mesh links", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<IsOnOffMeshLinkTrigger>()); }, none, false},
      {"one in sight == 1", count(IC::EqualTo, 1), none, true},
      {"one in sight < 1", count(IC::LessThan, 1), none, false},
      {"none in sight < 1", count(IC::LessThan, 1), [this] { player->SetActive(false); }, true},
      {"line of sight", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<LineOfSightTrigger>()); }, none, true},
      {"skeleton", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<TriggerSkeleton>()); }, none, true},
      {"same layer", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<InSameLayerTrigger>()); },
       [this] { player->SetLayer(minds->gameObject()->layer()); }, true},
      {"other layer", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<InSameLayerTrigger>()); },
       [this] { player->SetLayer(minds->gameObject()->layer() == 9 ? 10 : 9); }, false},
      {"within 10 of the beast", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<Near10>()); }, none, true},
      {"beyond 10 of the beast", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<Near10>()); },
       [this] { PlayerAt({12, 0, 0}); }, false},
      {"path to a player on the floor", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<PathReachableTrigger>()); },
       [this] { PlayerAt({20, 0, 5}); }, true},
      {"path to a player off the floor", [] { return std::unique_ptr<BaseTrigger>(std::make_unique<PathReachableTrigger>()); },
       [this] { PlayerAt({300, 0, 0}); }, false},
  };
  // Player activity, position and health are restored before each row. The player's layer and the
  // creature's variables are not, so a row that depends on those sets them itself.
  for (const Case& c : cases) {
    player->SetActive(true);
    PlayerAt({5, 0, 0});
    minds->qmUseZbGwInfo->curHp = minds->qmUseZbGwInfo->hp;
    // The row's setup has to follow the reset, which would otherwise undo it, and precede Ask,
    // which both initialises and evaluates the trigger.
    c.setup();
    auto t = c.make();
    EXPECT_EQ(Ask(*t), c.holds) << c.what;
  }
}

TEST_F(FurtherTriggersTest, StateNamesTimersKeysAndGroups) {
  CurrentStateTrigger current;
  current.checkState = minds->currentState;
  EXPECT_TRUE(Ask(current));
  // Picks a state that is certain to differ from the current one: the idle state, or null when the
  // creature is idling already.
  current.checkState = minds->idelState == minds->currentState ? nullptr : minds->idelState;
  EXPECT_FALSE(Ask(current));

  LastStateTrigger last;
  // The previous state is set by hand, so the check does not depend on what the creature did while
  // it was spawning. The trigger's default name matches the idle state.
  minds->previousState = minds->idelState;
  EXPECT_TRUE(Ask(last));
  last.lastStateName = "FollowState";
  EXPECT_FALSE(Ask(last));

  // The same object is asked three times because the wait is kept in it. After 0.5 s it still
  // fails, and after 0.5 + 0.6 = 1.1 s it holds, so the default wait ends between the two.
  NoPlayerInSightTrigger unseen;
  EXPECT_FALSE(Ask(unseen));  // the first evaluation starts the wait
  Seconds(0.5f);
  EXPECT_FALSE(Ask(unseen));
  Seconds(0.6f);
  EXPECT_TRUE(Ask(unseen));

  KeyDownTrigger down;
  KeyUpTrigger up;
  // An injected key is seen once a frame has run. Down and up are answers about that one change,
  // so releasing the key turns both of them round. Neither trigger is given a key here; E is the
  // default of both.
  engine::Input::InjectKey(engine::KeyCode::E, true);
  Frames(1);
  EXPECT_TRUE(Ask(down));
  EXPECT_FALSE(Ask(up));
  engine::Input::InjectKey(engine::KeyCode::E, false);
  Frames(1);
  EXPECT_FALSE(Ask(down));
  EXPECT_TRUE(Ask(up));

  // Three sizes of group: a single failing member fails, one holding member among two is enough,
  // and a group with no members holds.
  GroupTrigger group;
  group.AddSubTrigger(std::make_unique<Never>());
  EXPECT_FALSE(Ask(group));
  GroupTrigger either;
  either.AddSubTrigger(std::make_unique<Never>());
  either.AddSubTrigger(std::make_unique<Always>());
  EXPECT_TRUE(Ask(either));
  EXPECT_TRUE(Ask(*std::make_unique<GroupTrigger>()));
}

TEST_F(FurtherTriggersTest, DistanceFromStartLogsWhenItHolds) {
  DistanceStartTrigger start;
  EXPECT_EQ(start.distanceThreshold, 30);
  // 40 units from the creature at the origin, above the default threshold of 30. The value is set
  // before the first Ask and has to survive the initialisation done there.
  start.startPosition = {-40, 0, 0};
  engine::LogCapture log;
  EXPECT_TRUE(Ask(start));
  EXPECT_TRUE(log.Contains("back start point "));
  start.startPosition = {-30, 0, 0};  // exactly 30: not farther
  EXPECT_FALSE(Ask(start));
}

TEST_F(FurtherTriggersTest, SpeedAndSoundOfWhatIsNear) {
  // Speed comes from the change in position between two evaluations, so one object is used
  // throughout and a frame runs before each later look. Moving from 5 to 5.5 in 0.02 s is 25 units
  // per second.
  SpeedExceededTrigger speed;
  EXPECT_FALSE(Ask(speed));  // first look: nothing to compare with
  Frames(1);
  EXPECT_FALSE(Ask(speed));  // stood still
  PlayerAt({5.5f, 0, 0});    // 0.5 in one 0.02 s frame
  Frames(1);
  EXPECT_TRUE(Ask(speed));
  // A jump of 24.5 units is far faster than the move before, which shows that the range is checked
  // as well as the speed.
  PlayerAt({30, 0, 0});
  Frames(1);
  EXPECT_FALSE(Ask(speed));  // fast, but beyond 10

  AudioTrigger audio;
  // The volume falls off as one over the distance, capped at 1 up close: 0.5 gives 1 and not 2,
  // and 4 gives 1/4. At 600 it is exactly 0 where 1/600 would remain, so there is a cut-off
  // distance.
  EXPECT_FLOAT_EQ(audio.RollOff(0.5f), 1);
  EXPECT_FLOAT_EQ(audio.RollOff(4), 0.25f);
  EXPECT_FLOAT_EQ(audio.RollOff(600), 0);
  EXPECT_FALSE(Ask(audio));  // the stand-in plays nothing
}

TEST_F(FurtherTriggersTest, RandomStatesByWeight) {
  GoToRandomStateTrigger random;
  engine::LogCapture log;
  EXPECT_TRUE(Ask(random));  // holds, and with no state warns
  EXPECT_TRUE(log.Contains("The 'Go To Random State Trigger' requires at least 1 possible state!"));
  // Both states live on the stack and are only pointed to by the trigger. From here on Pick is
  // called directly with a fixed roll, which keeps chance out of the test.
  IdleState a, b;
  random.states = {&a, &b};
  // The roll is scaled by the total weight of 4. 0.2 becomes 0.8 and falls within the first
  // state's 1; 0.26 becomes 1.04 and passes to the second. A roll of exactly 1 must still give the
  // last state.
  random.weights = {1, 3};
  struct Case {
    float roll;
    BaseState* state;
  };
  for (const Case& c : {Case{0, &a}, Case{0.2f, &a}, Case{0.26f, &b}, Case{1, &b}})
    EXPECT_EQ(random.Pick(c.roll), c.state) << c.roll;
  // With the weights gone the total is 2 and the border lies at 0.5: 0.4 becomes 0.8, the first
  // state, and 0.6 becomes 1.2, the second.
  random.weights = {};
  EXPECT_EQ(random.Pick(0.4f), &a);  // missing weights count 1 each
  EXPECT_EQ(random.Pick(0.6f), &b);
}

TEST_F(FurtherTriggersTest, SeenByTheCameraAndObstructedFromThePlayer) {
  InPlayerViewTrigger view;
  engine::LogCapture log;
  EXPECT_FALSE(Ask(view));
  EXPECT_TRUE(log.Contains("No main camera found, 'InPlayerViewTrigger' will not work without a main camera."));
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  // Ten units back along z and unrotated, the camera has the creature in front of it. The later
  // half turn about y changes nothing but the direction, so the second answer depends on that
  // alone.
  cam->transform()->SetPosition({0, 2, -10});
  Frames(1);
  EXPECT_TRUE(Ask(view));
  cam->transform()->SetRotation(engine::math::Euler(0, 180, 0));  // looking away
  EXPECT_FALSE(Ask(view));

  IsObstructedFromPlayers obstructed;
  EXPECT_FALSE(Ask(obstructed));
  auto* wall = engine::GameObject::Create("Wall");
  // Halfway between the creature at 0 and the player at 5. The box covers x from 2.25 to 2.75, y
  // from -2 to 4 and z from -3 to 3, so it cuts the line between them at any likely eye height.
  wall->transform()->SetPosition({2.5f, 1, 0});
  wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 6, 6});
  Frames(2);
  EXPECT_TRUE(Ask(obstructed));
}

}  // namespace
}  // namespace creaturetest

namespace creaturetest {
namespace {

TEST(CreatureMindVariableTest, TextsReadAsNumbersAndTruthValues) {
  using V = CreatureMind::CreatureMindVariable;
  // A variable made without arguments is a boolean that reads true, not an empty or zero value.
  const V byDefault;
  EXPECT_EQ(byDefault.name, "MyVar");
  EXPECT_TRUE(byDefault.IsBoolean());
  EXPECT_TRUE(byDefault.GetBoolValue());
  // One text with its three expected readings, since the getters work from the stored text and not
  // from the declared type.
  struct Case {
    const char* text;
    float f;
    int i;
    bool b;
  };
  // A number counts only if the whole text is one: surrounding spaces are accepted, but "3abc"
  // gives 0 and not 3. "1.5" is a float and no integer, so it reads 0 there instead of being cut
  // to 1. Just the spellings "true" and "True" are true; a number such as "2" is not.
  const Case cases[] = {{"1.5", 1.5f, 0, false}, {" 2 ", 2, 2, false}, {"x", 0, 0, false}, {"3abc", 0, 0, false},
                        {"-4", -4, -4, false},   {"true", 0, 0, true},  {"True", 0, 0, true}, {"TRUE", 0, 0, false},
                        {"", 0, 0, false}};
  for (const Case& c : cases) {
    // The type stays Float for all rows, yet the integer and boolean getters are expected to work
    // as well.
    const V v("v", V::VarType::Float, c.text);
    EXPECT_FLOAT_EQ(v.GetFloatValue(), c.f) << c.text;
    EXPECT_EQ(v.GetIntValue(), c.i) << c.text;
    EXPECT_EQ(v.GetBoolValue(), c.b) << c.text;
  }
}

}  // namespace
}  // namespace creaturetest
