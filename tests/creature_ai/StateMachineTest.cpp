// The machine itself, with hand-made states and triggers on a bare
// controller: the per-frame choice, the state change and its refusals, the
// lock, trigger evaluation with sub-triggers, and the finder.
#include <functional>

#include "CreatureTestSupport.h"
#include "creature_ai/AIObject.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/triggers/DistanceRangeTrigger.h"
#include "creature_ai/triggers/TimerTrigger.h"

namespace creaturetest {
namespace {

using CreatureMind::BaseState;
using CreatureMind::BaseTrigger;

// A trigger whose answer the test controls from outside. `triggered` counts the OnTriggered calls,
// which shows whether the machine got as far as this trigger and found it holding.
struct Flag : BaseTrigger {
  // Called anew at each evaluation, so a test can flip a captured local between two frames. Locals
  // captured by reference have to outlive the frames that are run.
  std::function<bool()> holds;
  int triggered = 0;
  explicit Flag(std::function<bool()> h) : holds(std::move(h)) {}
  bool Evaluate(CreatureMinds&) override { return holds(); }
  void OnTriggered() override { ++triggered; }
};

// Its Reason always agrees, so the triggers, the lock and `canSwitch` are what decide whether the
// machine enters it. The counters record how often it acted and was ended.
struct Counting : BaseState {
  int actions = 0, ended = 0;
  bool canSwitch = true;
  // Triggers wait here until the state is initialised. Anything added after Start does not reach
  // the machine.
  std::vector<std::unique_ptr<BaseTrigger>> pending;
  // Moves the triggers out and leaves empty pointers behind in `pending`, so this is meant to run
  // once per state.
  void Init(CreatureMinds&) override {
    for (auto& t : pending) triggers.push_back(std::move(t));
  }
  bool Reason(CreatureMinds&) override { return true; }
  void Action(CreatureMinds&) override { ++actions; }
  void StateEnded(CreatureMinds&) override { ++ended; }
  bool CanSwitchToState(CreatureMinds&) override { return canSwitch; }
};

class StateMachineTest : public CreatureTest {
 protected:
  // A controller on an otherwise empty object, without a creature's data or its own state list;
  // the tests supply the states through Start.
  CreatureMinds* Bare() {
    auto* go = engine::GameObject::Create("Minds");
    return go->AddComponent<CreatureMinds>();
  }
  // Starts `m` with the idle state and `list`.
  CreatureMind::IdleState* Start(CreatureMinds* m, std::vector<BaseState*> list) {
    // The controller takes ownership and hands back a plain pointer, which stays usable for as
    // long as the controller keeps the state.
    auto* idle = m->Adopt(std::make_unique<CreatureMind::IdleState>());
    idle->InitState(*m);
    // All states are initialised before the machine starts, because that is when they receive
    // their triggers. The loop also has to come before the list is moved away. The list's order is
    // the order in which states are tried; idle stays outside it as the fallback.
    for (auto* s : list) s->InitState(*m);
    m->StartStates(idle, std::move(list));
    return idle;
  }
};

TEST_F(StateMachineTest, EmptyListIdlesAndAnEmptyTriggerListShadowsTheRest) {
  auto* m = Bare();
  auto* idle = Start(m, {});
  Frames(3);
  EXPECT_EQ(m->currentState, idle);

  auto* m2 = Bare();
  // Neither state has a trigger, and an empty trigger list counts as holding. The first one
  // therefore wins each frame, and the second is not reached.
  auto* first = m2->Adopt(std::make_unique<Counting>());
  auto* second = m2->Adopt(std::make_unique<Counting>());
  Start(m2, {first, second});
  Frames(5);
  EXPECT_EQ(m2->currentState, first);
  EXPECT_EQ(first->actions, 5);  // Action every frame, also while already current
  EXPECT_EQ(second->actions, 0);
  EXPECT_EQ(m2->previousState, first);
  // From the second frame on it is also the previous state, whose StateEnded
  // runs at each later change: frames 3, 4 and 5.
  EXPECT_EQ(first->ended, 3);
}

TEST_F(StateMachineTest, FirstStateWhoseTriggersAllHoldWinsAndAHeldTriggerRunsEvenIfTheStateFails) {
  auto* m = Bare();
  bool aHolds = true, bHolds = false;
  auto* guarded = m->Adopt(std::make_unique<Counting>());
  auto a = std::make_unique<Flag>([&] { return aHolds; });
  auto b = std::make_unique<Flag>([&] { return bHolds; });
  // Ownership moves into the state below, so plain pointers are kept for reading the counters.
  Flag* aRaw = a.get();
  Flag* bRaw = b.get();
  guarded->pending.push_back(std::move(a));
  guarded->pending.push_back(std::move(b));
  auto* fallback = m->Adopt(std::make_unique<Counting>());
  Start(m, {guarded, fallback});
  // In both frames A holds and B fails, so the guarded state is passed over and the fallback,
  // having no triggers, is taken.
  Frames(2);
  EXPECT_EQ(m->currentState, fallback);
  EXPECT_EQ(aRaw->triggered, 2);  // A held, so its OnTriggered ran
  EXPECT_EQ(bRaw->triggered, 0);
  bHolds = true;
  Frames(1);
  EXPECT_EQ(m->currentState, guarded);
  aHolds = false;
  // B still holds here, so its counter would rise if it were evaluated. An unchanged count proves
  // that the check ended at A.
  const int bBefore = bRaw->triggered;
  Frames(1);
  EXPECT_EQ(bRaw->triggered, bBefore);  // the list stops at the first failure
}

TEST_F(StateMachineTest, AHeldTriggerChangesToItsTransitionStateAtOnceUnlessThatStateRefuses) {
  auto* m = Bare();
  bool bHolds = false;
  auto* target = m->Adopt(std::make_unique<Counting>());
  // Because the list cannot choose `target`, each of its actions must come from the transition.
  target->pending.push_back(std::make_unique<Flag>([] { return false; }));  // never chosen by the list
  auto* guarded = m->Adopt(std::make_unique<Counting>());
  auto a = std::make_unique<Flag>([] { return true; });
  EXPECT_EQ(a->transitionState(), nullptr);
  a->SetTransitionState(target);
  EXPECT_EQ(a->transitionState(), target);
  // The transition trigger comes first and always holds, so it fires in each frame whether or not
  // the second trigger lets the guarded state through.
  guarded->pending.push_back(std::move(a));
  guarded->pending.push_back(std::make_unique<Flag>([&] { return bHolds; }));
  auto* idle = Start(m, {guarded, target});

  Frames(1);  // to the transition, then on to idle: the guarded state failed
  EXPECT_EQ(target->actions, 1);
  EXPECT_EQ(m->previousState, target);
  EXPECT_EQ(m->currentState, idle);
  bHolds = true;
  Frames(1);  // to the transition, then to the guarded state
  EXPECT_EQ(target->actions, 2);
  EXPECT_EQ(m->previousState, target);
  EXPECT_EQ(m->currentState, guarded);
  // The transition is now turned down, and the guarded state, already current, is chosen again.
  // That makes it its own previous state, where the frame before had left `target`.
  target->canSwitch = false;
  Frames(1);  // refused: straight on to the guarded state
  EXPECT_EQ(target->actions, 2);
  EXPECT_EQ(m->previousState, guarded);
  EXPECT_EQ(m->currentState, guarded);
}

TEST_F(StateMachineTest, SubTriggersActAsAnOrAndADisabledControllerHoldsNothing) {
  auto* m = Bare();
  auto* s = m->Adopt(std::make_unique<Counting>());
  // The parent itself always holds, so the result depends on its sub-triggers: with both false it
  // fails, and one true is enough.
  auto parent = std::make_unique<Flag>([] { return true; });
  bool x = false, y = false;
  parent->AddSubTrigger(std::make_unique<Flag>([&] { return x; }));
  parent->AddSubTrigger(std::make_unique<Flag>([&] { return y; }));
  // Still valid after the move below, since the object stays where it is and only its owner
  // changes.
  BaseTrigger* p = parent.get();
  EXPECT_EQ(p->subTriggers()[0]->parentTrigger(), p);
  EXPECT_EQ(p->parentTrigger(), nullptr);
  s->pending.push_back(std::move(parent));
  auto* idle = Start(m, {s});
  Frames(1);
  EXPECT_EQ(m->currentState, idle);
  y = true;
  Frames(1);
  EXPECT_EQ(m->currentState, s);
  // `y` is still true, so the trigger would hold; disabling the controller alone turns the answer
  // to false.
  m->SetEnabled(false);
  EXPECT_FALSE(p->HandleEvaluate(*m));
}

TEST_F(StateMachineTest, ATriggerWithCustomTagsSearchesItsOwnAndHandsItToItsSubTriggers) {
  // Records how many objects its finder offers at evaluation. It has to return true, or the list
  // would stop here and the trigger after it would not be evaluated.
  struct Seeing : BaseTrigger {
    size_t seen = 0;
    bool Evaluate(CreatureMinds&) override {
      seen = finder().GetTransforms().size();
      return true;
    }
  };
  auto* m = Bare();
  auto* s = m->Adopt(std::make_unique<Counting>());
  auto custom = std::make_unique<Seeing>();
  // Custom tags are set up before Start, where the trigger is initialised and gets its finder.
  // Until they are replaced, the tags are just "Player".
  custom->own().useCustomTags = true;
  EXPECT_EQ(custom->own().tags(), (std::vector<std::string>{"Player"}));
  custom->own().SetTags({"Gw"});
  auto sub = std::make_unique<Seeing>();
  Seeing* subRaw = sub.get();
  custom->AddSubTrigger(std::move(sub));
  auto plain = std::make_unique<Seeing>();
  Seeing* customRaw = custom.get();
  Seeing* plainRaw = plain.get();
  s->pending.push_back(std::move(custom));
  s->pending.push_back(std::move(plain));
  Player({1, 0, 0});
  // Two objects tagged Gw against one player: the differing counts show which finder a trigger
  // searched with, 2 for the custom one and its sub-trigger, 1 for the controller's.
  for (int i = 0; i < 2; ++i) engine::GameObject::Create("Monster")->SetTag("Gw");
  Start(m, {s});
  Frames(2);
  EXPECT_TRUE(customRaw->ownsObjectFinder);
  EXPECT_FALSE(plainRaw->ownsObjectFinder);
  EXPECT_EQ(plainRaw->objectFinder, m->objectFinder.get());
  EXPECT_EQ(subRaw->objectFinder, customRaw->objectFinder);
  EXPECT_EQ(customRaw->seen, 2u);
  EXPECT_EQ(subRaw->seen, 2u);
  EXPECT_EQ(plainRaw->seen, 1u);
  EXPECT_EQ(m->currentState, s);
}

TEST_F(StateMachineTest, RefusedChangesAreLoggedAndLeaveTheMachineAsItWas) {
  // The refusals are checked through their log messages, so both log switches are turned on first.
  qmgame::QmLog::openLog = true;
  engine::Log::SetEnabled(true);
  auto* m = Bare();
  auto* s = m->Adopt(std::make_unique<Counting>());
  // Having no triggers, this state would win the choice, so the refusal alone keeps the machine on
  // idle.
  s->canSwitch = false;
  auto* idle = Start(m, {s});
  engine::LogCapture log;
  Frames(1);
  EXPECT_EQ(m->currentState, idle);
  EXPECT_EQ(s->actions, 0);
  EXPECT_TRUE(log.Contains("fsm change state no can  "));

  // A locked previous state refuses every change, and the choice stops while
  // the locked state's checkLock answers true.
  auto* m2 = Bare();
  auto* locked = m2->Adopt(std::make_unique<Counting>());
  bool go = true;
  locked->pending.push_back(std::make_unique<Flag>([&] { return go; }));
  auto* other = m2->Adopt(std::make_unique<Counting>());
  Start(m2, {locked, other});
  // Set before the first frame, so the lock takes hold when the machine enters the state and
  // `lockState` comes to point to it.
  locked->isLock = true;
  Frames(1);
  EXPECT_EQ(m2->currentState, locked);
  EXPECT_EQ(m2->lockState, locked);
  // Without the lock the choice would now fall to `other`. Three frames pass with the action count
  // still at 1, so a locked state is held without its Action being run again.
  go = false;
  Frames(3);
  EXPECT_EQ(m2->currentState, locked);
  EXPECT_EQ(locked->actions, 1);
  locked->isLock = false;  // released: the lock is dropped and the choice goes on
  Frames(1);
  EXPECT_EQ(m2->currentState, other);
  EXPECT_EQ(m2->lockState, nullptr);
  // The previous state is `locked`, which the last change left behind. `lockState` is already
  // null, so this refusal comes from the flag on the previous state and not from a held lock.
  m2->previousState->isLock = true;
  engine::LogCapture log2;
  m2->ChangeActiveState(locked);
  EXPECT_TRUE(log2.Contains("previousState.isLock  "));
}

TEST_F(StateMachineTest, TimeScaleZeroDoesNothingNotEvenTheFinder) {
  auto* m = Bare();
  auto* s = m->Adopt(std::make_unique<Counting>());
  Start(m, {s});
  Frames(1);
  // Arrives after the frame that has already run, so the finder can know of it only if it searches
  // again. Its list staying empty shows that it did not while time stood still.
  Player({1, 0, 0});
  engine::Time::SetTimeScale(0);
  Frames(3);
  EXPECT_EQ(s->actions, 1);
  EXPECT_TRUE(m->objectFinder->taggedTransforms.empty());
  engine::Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(s->actions, 2);
  EXPECT_EQ(m->objectFinder->taggedTransforms.size(), 1u);
}

TEST_F(StateMachineTest, FinderDropsDestroyedAndRetaggedObjectsAndTheFirstOfEqualDistancesIsClosest) {
  auto* m = Bare();
  // The first two players are both 3 units away on opposite sides, and the third is 9 away. The
  // tie goes to the one created first.
  auto* a = Player({3, 0, 0});
  auto* b = Player({-3, 0, 0});
  auto* c = Player({0, 0, 9});
  m->objectFinder->CacheTransforms();
  EXPECT_TRUE(m->objectFinder->GetTransforms().empty());  // the frame's search ran before they came
  Frames(1);
  m->objectFinder->CacheTransforms();
  auto& seen = m->objectFinder->GetTransforms();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(m->GetClosestPlayer(seen), a->transform());
  engine::Destroy(a);
  Frames(1);
  // Nothing is cached again after the tag changes, so GetTransforms itself must leave out what no
  // longer fits. Of the three, the destroyed and the retagged object drop out and one remains.
  c->SetTag("Untagged");
  EXPECT_EQ(m->objectFinder->GetTransforms().size(), 1u);
  EXPECT_EQ(m->GetClosestPlayer(m->objectFinder->GetTransforms()), b->transform());
  EXPECT_EQ(m->GetClosestPlayer({}), nullptr);
}

TEST_F(StateMachineTest, AStatesVariableChangesApplyInOrderWhenItIsInitialised) {
  using Mode = CreatureMind::ChangeVariableMode;
  using Var = CreatureMind::CreatureMindVariable;
  using Change = BaseState::Variable;
  // Each change gives a mode, the index of a variable and a number. `expected` holds texts,
  // because variables store their values that way.
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::vector<std::string> expected;  // the three values afterwards
  };
  // Whole results are written without decimals, and an integer variable lowered by a fraction
  // keeps it: 5 - 1.5 gives "3.5". Changes build on each other: 2 is set to 1, raised to 3, then
  // lowered to 2.5. A flag that is off is not turned on by 2. Indexes 3 and -1 lie outside the
  // list and change nothing.
  const Case cases[] = {
      {"none", {}, {"2", "True", "5"}},
      {"set a number", {{Mode::ChangeTo, 0, 7}}, {"7", "True", "5"}},
      {"set a flag off", {{Mode::ChangeTo, 1, 0}}, {"2", "False", "5"}},
      {"set a flag on by 1 only", {{Mode::ChangeTo, 1, 0}, {Mode::ChangeTo, 1, 2}}, {"2", "False", "5"}},
      {"raise", {{Mode::IncreaseBy, 0, 3}}, {"5", "True", "5"}},
      {"lower", {{Mode::DecreaseBy, 2, 1.5f}}, {"2", "True", "3.5"}},
      {"in order", {{Mode::ChangeTo, 0, 1}, {Mode::IncreaseBy, 0, 2}, {Mode::DecreaseBy, 0, 0.5f}}, {"2.5", "True", "5"}},
      {"unknown index", {{Mode::ChangeTo, 3, 9}, {Mode::IncreaseBy, -1, 9}}, {"2", "True", "5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new controller for each row, so the variables begin at the same three values.
    auto* m = Bare();
    m->extras().userVariables = {Var("a", Var::VarType::Float, "2"), Var("b", Var::VarType::Boolean, "True"),
                        Var("c", Var::VarType::Integer, "5")};
    auto* s = m->Adopt(std::make_unique<Counting>());
    // Calling extras() creates them, so the row without changes leaves them alone and covers a
    // state that has none.
    if (!c.changes.empty()) s->extras().variables = c.changes;
    Start(m, {s});
    Frames(2);  // only the initialisation changes them
    std::vector<std::string> values;
    for (const Var& v : m->extras().userVariables) values.push_back(v.value);
    EXPECT_EQ(values, c.expected);
  }
  // A state that never sets any keeps none made and reads no animation.
  Counting plain;
  // peekExtras only looks and returns null when there is nothing, whereas extras() makes them on
  // demand.
  EXPECT_EQ(plain.peekExtras(), nullptr);
  EXPECT_EQ(plain.firstAnimation(), "");
  plain.extras().animationStates = {"", "Run"};
  EXPECT_EQ(plain.firstAnimation(), "");  // an empty first name is none
}

TEST_F(StateMachineTest, TheSightPointIsTheTemplatesWhenItNamesOneElseTheEyes) {
  // The component refers to its sight and drop points by the names of child objects, which are
  // resolved when the template is instantiated.
  const engine::Template eyes("Eyes", nlohmann::json::parse(R"({"name": "Eyes",
      "components": [{"type": "CreatureMinds", "sightTransform": "Eye", "itemDiaoLuoObj": "Drop"}],
      "children": [{"name": "Eye", "position": [0, 3, 0]}, {"name": "Drop", "position": [1, 0, 0]}]})"));
  const engine::Template plain("Plain", nlohmann::json::parse(R"({"name": "Plain",
      "components": [{"type": "CreatureMinds"}]})"));
  auto* seeing = engine::Instantiate(eyes, {10, 0, 0}, engine::math::Identity())->GetComponent<CreatureMinds>();
  auto* blind = engine::Instantiate(plain, {10, 0, 0}, engine::math::Identity())->GetComponent<CreatureMinds>();
  ASSERT_TRUE(seeing && blind);
  // The child's offset is added to the place of the instance: (10, 0, 0) + (0, 3, 0).
  EXPECT_EQ(seeing->GetSightPosition(), Vector3(10, 3, 0));
  ASSERT_TRUE(seeing->peekExtras() && seeing->peekExtras()->itemDiaoLuoObj);
  EXPECT_EQ(seeing->peekExtras()->itemDiaoLuoObj->position(), Vector3(11, 0, 0));
  EXPECT_EQ(blind->GetSightPosition(), Vector3(10, 1.5f, 0));  // eyePosition above its own place
  EXPECT_EQ(blind->peekExtras(), nullptr);
  blind->eyePosition = {0, 2, 1};
  EXPECT_EQ(blind->GetSightPosition(), Vector3(10, 2, 1));
  // A point passed in is used as it is: the result is its own position, without the eyePosition
  // just set being added.
  engine::Transform* from = seeing->peekExtras()->itemDiaoLuoObj.get();
  EXPECT_EQ(blind->GetSightPosition(from), Vector3(11, 0, 0));  // a given point wins
}

TEST_F(StateMachineTest, StatesAreFoundByTheNameSetOnThemAndAnUnnamedOneReadsEmpty) {
  auto* m = Bare();
  auto* first = m->Adopt(std::make_unique<Counting>());
  auto* second = m->Adopt(std::make_unique<Counting>());
  auto* third = m->Adopt(std::make_unique<Counting>());
  second->SetName("Rage");
  third->SetName("Rage");
  // The lookup goes through the states in the order given here, which decides between the two that
  // share a name.
  Start(m, {first, second, third});
  EXPECT_EQ(first->name(), "");
  EXPECT_EQ(first->getStateName(), "");
  EXPECT_EQ(second->getStateName(), "Rage");
  EXPECT_EQ(m->GetStateByName("Rage"), second);  // the first of equal names
  EXPECT_EQ(m->GetStateByName("Calm"), nullptr);
  EXPECT_EQ(m->GetStateByName(""), first);  // unnamed states answer to the empty name
}

TEST_F(StateMachineTest, DisplayNamesAndSaveIds) {
  // Ids are handed out from a shared counter. Resetting it makes the numbers below independent of
  // the tests that ran before.
  CreatureMind::SaveIdDistributor::ResetForTests();
  CreatureMind::TimerTrigger timer;
  CreatureMind::DistanceRangeTrigger range;
  Counting counting;
  EXPECT_EQ(timer.GetDisplayName(), "Timer");
  EXPECT_EQ(range.GetDisplayName(), "DistanceRangeTrigger");
  // The default name is taken from the type, and its exact form is left open, so the check only
  // asks that it contains the type's name.
  EXPECT_NE(counting.GetDisplayName().find("Counting"), std::string::npos);
  counting.SetDisplayName("mine");
  EXPECT_EQ(counting.GetDisplayName(), "mine");
  // -1 marks an id not yet assigned. The first GetSaveID draws one, and later calls return the
  // same.
  EXPECT_EQ(timer.saveId, -1);
  EXPECT_EQ(timer.GetSaveID(), 1);
  EXPECT_EQ(timer.GetSaveID(), 1);
  // Setting an id by hand also moves the counter past it, so the next object to ask receives 11
  // and not 2.
  range.SetSaveID(10);
  EXPECT_EQ(counting.GetSaveID(), 11);
}

// A copy of a named object takes its own name: renaming either leaves the
// other as it was, and an unnamed copy keeps the default name.
TEST_F(StateMachineTest, CopiesKeepTheirOwnDisplayNames) {
  // A fixed default name lets the test compare unnamed copies exactly.
  struct Plain : CreatureMind::AIObject {
    std::string DefaultDisplayName() const override { return "Plain"; }
  };
  Plain named;
  named.SetDisplayName("first");
  named.SetSaveID(7);
  Plain copy = named;
  EXPECT_EQ(copy.GetDisplayName(), "first");
  EXPECT_EQ(copy.saveId, 7);
  copy.SetDisplayName("second");
  EXPECT_EQ(named.GetDisplayName(), "first");
  EXPECT_EQ(copy.GetDisplayName(), "second");
  Plain assigned;
  // The name is taken as it stands at this moment, "second". Renaming either of the others
  // afterwards must not show through.
  assigned = copy;
  named.SetDisplayName("third");
  copy.SetDisplayName("fourth");
  EXPECT_EQ(assigned.GetDisplayName(), "second");
  Plain unnamed;
  Plain unnamedCopy = unnamed;
  EXPECT_EQ(unnamedCopy.GetDisplayName(), "Plain");
  // Assigning from an unnamed object also removes the name held so far, so the default shows again
  // in place of "second".
  assigned = unnamed;
  EXPECT_EQ(assigned.GetDisplayName(), "Plain");
}

}  // namespace
}  // namespace creaturetest
