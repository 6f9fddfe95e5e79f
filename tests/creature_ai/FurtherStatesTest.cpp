// The further states, each in a small state list of a creature on a floor
// with a player stand-in; and the lock that a state takes and its end frees.
#include <functional>

#include "CreatureTestSupport.h"
#include "creature_ai/AttackData.h"
#include "creature_ai/StateLists.h"
#include "creature_ai/states/AnimatorAttackState.h"
#include "creature_ai/states/AttackState.h"
#include "creature_ai/states/CooldownableState.h"
#include "creature_ai/states/DeadState.h"
#include "creature_ai/states/DefendState.h"
#include "creature_ai/states/FleeState.h"
#include "creature_ai/states/GetHelpState.h"
#include "creature_ai/states/GetInvisibleState.h"
#include "creature_ai/states/GoBackPlayerState.h"
#include "creature_ai/states/GoBackState.h"
#include "creature_ai/states/GotHitState.h"
#include "creature_ai/states/HelpState.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/states/LingshouFollowState.h"
#include "creature_ai/states/OffMeshLinkState.h"
#include "creature_ai/states/PatrolState.h"
#include "creature_ai/states/SeekState.h"
#include "creature_ai/states/StateSkeleton.h"
#include "creature_ai/states/StepBackState.h"
#include "creature_ai/states/WanderState.h"
#include "creature_ai/triggers/DistanceBeyondTrigger.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "gamedata/GlobalData.h"

namespace creaturetest {
namespace {

using namespace CreatureMind;

// Counts its actions; holds while `holds` says so.
struct Marker : StateSkeleton {
  int actions = 0;
  // Left empty, the trigger holds. Where a test expects another state to hand over to the marker
  // directly, it returns false, so a count above zero can only come from that hand-over.
  std::function<bool()> holds;
  struct If : BaseTrigger {
    Marker* m;
    explicit If(Marker* mk) : m(mk) {}
    bool Evaluate(CreatureMinds&) override { return !m->holds || m->holds(); }
  };
  // The trigger reads the marker's holds at each evaluation, so a test may set it after Add and
  // even after Use.
  void Init(CreatureMinds&) override { triggers.push_back(std::make_unique<If>(this)); }
  void Action(CreatureMinds&) override { ++actions; }
};

// Sits on the creature's own object and receives its strikes. The list of times grows with each
// blow, while method and damage keep only the latest.
struct Blows : engine::Behaviour, AttackDataReceiver {
  std::vector<float> at;
  std::string method;
  float damage = 0;
  void ReceiveAttack(const std::string& m, const AttackData& a) override {
    at.push_back(engine::Time::time());
    method = m;
    damage = a.damage();
  }
};

class FurtherStatesTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
    player = Player({5, 0, 0}, false);
  }
  // Row hands out a clone, so a test may change this creature's record freely. The wait lets the
  // creature finish building its own list, which would otherwise replace the test's later. It may
  // have walked meanwhile, hence the return to its place.
  CreatureMinds* Creature(Vector3 at, const char* row = "小骷髅") {
    CreatureMinds* m = Spawn(Row(row), at);
    Seconds(2.2f);  // the built list is made; the tests give their own
    Place(m, at);
    return m;
  }
  static void Place(CreatureMinds* m, Vector3 at) {
    m->transform()->SetPosition(at);
    // The agent keeps a position of its own, so it is warped along with the transform. Otherwise
    // the two would disagree about where the creature stands.
    if (auto* agent = m->navMeshAgent.get()) agent->Warp(at);
  }
  // Ownership passes to the creature. The returned pointer keeps the concrete type, so the test
  // can set fields, and it is good only while the creature lives.
  template <class T>
  T* Add(CreatureMinds* m, std::unique_ptr<T> s) {
    return m->Adopt(std::move(s));
  }
  // Makes `list` the creature's list, every state initialised.
  static void Use(CreatureMinds* m, std::vector<BaseState*> list) {
    // Every state is initialised before the list starts. Some take values from the creature at
    // this point, such as the start position of GoBackState, so call Use while the creature stands
    // where its home should be.
    for (auto* s : list) s->InitState(*m);
    m->StartStates(m->idelState, std::move(list));
  }
  static float Flat(Vector3 a, Vector3 b) {
    // The points are taken by value, so flattening them leaves the caller's vectors alone. Height
    // is dropped because it says nothing about how far a creature walked.
    a.y = b.y = 0;
    return glm::length(a - b);
  }
  engine::GameObject* player = nullptr;
};

// A state that locks itself in its action and unlocks only when it ends can
// be left: the previous state's end runs before the lock test.
TEST_F(FurtherStatesTest, GoBackLocksItselfUntilHomeAndIsLeftThereAndAgain) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* back = Add(m, std::make_unique<GoBackState>());
  auto* after = Add(m, std::make_unique<Marker>());
  Use(m, {back, after});
  EXPECT_EQ(back->startPosition, Vector3(0, 0, 0));
  // At home the return state does not hold, so the marker, whose trigger always holds, is chosen.
  Frames(2);
  EXPECT_EQ(m->currentState, after);

  // The second trip shows that the first one freed its lock completely. A lock left behind would
  // keep the state from being chosen or from being left again.
  for (int trip = 0; trip < 2; ++trip) {
    Place(m, {36, 0, 0});
    Frames(2);  // chosen, and locked from its second frame
    EXPECT_EQ(m->currentState, back) << trip;
    EXPECT_TRUE(back->isLock);
    EXPECT_EQ(m->lockState, back);
    Seconds(6);
    EXPECT_LT(Flat(m->transform()->position(), {0, 0, 0}), 3.0f) << trip;
    const int before = after->actions;
    Frames(5);
    EXPECT_EQ(m->currentState, after) << trip;
    EXPECT_FALSE(back->isLock);
    // Five frames are run and four actions asked for, which leaves one frame for the change
    // itself.
    EXPECT_GE(after->actions, before + 4) << "the state after a lock runs every frame";
  }
}

TEST_F(FurtherStatesTest, GoingHomeHealsATenthASecondOnceAndGoingToThePlayerDoesNot) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* back = Add(m, std::make_unique<GoBackState>());
  Use(m, {back});
  auto& c = *m->qmUseZbGwInfo;
  // A maximum of 1000 makes each tick worth 100. From 100, three ticks give 400, whereas two
  // timers running side by side would give 700.
  c.hp = 1000;
  c.curHp = 100;
  Place(m, {36, 0, 0});
  Frames(1);
  Seconds(3.2f);
  EXPECT_EQ(c.curHp, 400);  // three ticks of a tenth, one timer only
  // Nine ticks are enough to fill the record from 100, and any that follow must not lift it past
  // its maximum.
  Seconds(10);
  EXPECT_EQ(c.curHp, 1000);  // capped

  CreatureMinds* m2 = Creature({0, 0, 10});
  auto* toPlayer = Add(m2, std::make_unique<GoBackPlayerState>());
  EXPECT_EQ(toPlayer->GetDisplayName(), "GoBackPlayerState");
  EXPECT_EQ(toPlayer->returnThreshold, 20);
  Use(m2, {toPlayer});
  auto& c2 = *m2->qmUseZbGwInfo;
  c2.hp = 1000;
  c2.curHp = 100;
  // The creature ends up 25 from where it started and about 35 from the player at (5, 0, 0), both
  // beyond the threshold of 20, so the state holds.
  Place(m2, {0, 0, 35});
  Frames(1);
  EXPECT_EQ(m2->currentState, toPlayer);
  Seconds(2);
  EXPECT_EQ(c2.curHp, 100);
}

TEST_F(FurtherStatesTest, CooldownAllowsTheStateOnlyAfterItRanOut) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* rest = Add(m, std::make_unique<DefendState>());
  rest->cooldownTime = 1;
  Use(m, {rest});
  Frames(1);
  EXPECT_EQ(m->currentState, rest);
  Frames(2);  // as the previous state its end restarted the cooldown: the change is refused
  EXPECT_FALSE(rest->CoolDownFinished());
  // Only a few frames have passed since the restart, so nearly the whole second must still be
  // left.
  EXPECT_GT(rest->GetRemainingCooldownTime(), 0.9f);
  Seconds(1.1f);
  EXPECT_GE(rest->GetRemainingCooldownTime(), 0.0f);
  auto* late = Add(m, std::make_unique<GotHitState>());
  // With this off the cooldown runs from InitState instead of from the state's end. Both fields
  // therefore have to be set before that call, and the 5 s are already running when the switch is
  // tried.
  late->startCooldownOnStateEnd = false;
  late->cooldownTime = 5;
  late->InitState(*m);  // starts at once
  EXPECT_FALSE(late->CanSwitchToState(*m));
}

TEST_F(FurtherStatesTest, AttackByIntervalThenReloadAndNoTarget) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* blows = m->gameObject()->AddComponent<Blows>();
  auto* attack = Add(m, std::make_unique<AttackState>());
  auto* reload = Add(m, std::make_unique<Marker>());
  auto* alone = Add(m, std::make_unique<Marker>());
  attack->attackBasedOn = AttackState::AttackMode::Interval;
  attack->attacksBeforeReload = 3;
  attack->reloadState = reload;
  attack->noTargetState = alone;
  attack->methodName = "Slash";
  reload->holds = [] { return false; };
  alone->holds = [] { return false; };
  Use(m, {attack});
  EXPECT_EQ(attack->GetDisplayName(), "Attack");
  Frames(1);
  // Taken after the frame that enters the state, so the times below count from entry. The
  // tolerance of 0.03 covers a strike landing one 0.02 s frame late.
  const float entered = engine::Time::time();
  Seconds(1.6f);
  ASSERT_EQ(blows->at.size(), 3u);  // at 0.5, 1.0 and 1.5 s after entering
  EXPECT_NEAR(blows->at[0] - entered, 0.5f, 0.03f);
  EXPECT_NEAR(blows->at[2] - blows->at[1], 0.5f, 0.03f);
  EXPECT_EQ(blows->method, "Slash");
  EXPECT_EQ(blows->damage, 10);
  // The count has to exceed attacksBeforeReload, so a limit of 3 lets four blows land before the
  // reload state takes over.
  Seconds(0.5f);  // the fourth is more than 3: reload
  EXPECT_EQ(blows->at.size(), 4u);
  EXPECT_GT(reload->actions, 0);

  // An inactive player no longer counts as a target. The attack state is entered again by hand,
  // since it had been left for the reload, and must pass on to noTargetState at once.
  player->SetActive(false);
  m->ChangeActiveState(attack);
  Frames(1);
  EXPECT_GT(alone->actions, 0);
}

// In Animation mode the strikes follow the attack animation's normalized
// time through attackPoint 0.5: the animator's own while the model is seen,
// else the frame time over the clip's length. An animator standing still
// (speed 0, as one that skips unseen models) or running double speed tells
// the two apart.
TEST_F(FurtherStatesTest, AttackByAnimationReadsTheAnimatorOnlyWhileTheModelIsSeen) {
  struct Case {
    const char* name;
    bool seen;
    float animatorSpeed, clipLength;
    size_t strikes;  // in 4.2 s
  };
  // A clip of 1 s passes its middle at 0.5, 1.5, 2.5 and 3.5 s, which makes 4 strikes in 4.2 s. At
  // double speed the first comes at 0.25 s and one follows every half second up to 3.75 s, which
  // makes 8. The 2 s clip passes its middle at 1 and 3 s, which makes 2.
  const Case cases[] = {
      {"seen", true, 1, 1, 4},           {"seen, animator still", true, 0, 1, 0},
      {"seen, double speed", true, 2, 1, 8}, {"unseen, animator still", false, 0, 1, 4},
      {"unseen, double speed", false, 2, 1, 4}, {"unseen, 2 s clip", false, 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreatureMinds* m = Creature({0, 0, 0});
    auto* blows = m->gameObject()->AddComponent<Blows>();
    auto* model = m->gameObject()->AddComponent<engine::MeshRenderer>();
    auto* attack = Add(m, std::make_unique<AttackState>());
    // Far above the 8 strikes of the busiest case, so reloading does not interrupt the count.
    attack->attacksBeforeReload = 100;
    auto controller = std::make_shared<engine::AnimatorController>("Swing");
    controller->AddState("Swing", {}, c.clipLength, true);
    engine::Animator* animator = m->animator.get();
    ASSERT_NE(animator, nullptr);
    animator->SetController(controller);
    animator->SetSpeed(c.animatorSpeed);
    animator->Play("Swing");
    // The order matters: beginning a drawn frame drops the earlier sighting, and only a call to
    // Seen after it makes the model visible.
    engine::MeshRenderer::BeginDrawnFrame();  // the last frame drawn saw the model, or not
    if (c.seen) model->Seen();
    ASSERT_EQ(model->isVisible(), c.seen);
    Use(m, {attack});
    Seconds(4.2f);
    EXPECT_EQ(blows->at.size(), c.strikes);
    // Every case spawns at the same point, so the creature just tested is switched off before the
    // next one arrives.
    m->gameObject()->SetActive(false);
  }
}

// Unseen, the state's own time starts where the animator had it: at 0.4 of
// the clip on entering, the first strike comes a tenth of a second later.
TEST_F(FurtherStatesTest, UnseenAttackTimeStartsFromTheAnimators) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* blows = m->gameObject()->AddComponent<Blows>();
  auto* attack = Add(m, std::make_unique<AttackState>());
  auto controller = std::make_shared<engine::AnimatorController>("Swing");
  controller->AddState("Swing", {}, 1, true);
  m->animator->SetController(controller);
  // Standing still at 0.4, the animator itself never reaches 0.5, so the strikes can only come
  // from the state's own time. They fall about 0.1 and 1.1 s after entry, both within the 1.2 s
  // run.
  m->animator->SetSpeed(0);
  m->animator->Play("Swing", 0, 0.4f);
  engine::MeshRenderer::BeginDrawnFrame();
  Use(m, {attack});
  Frames(1);
  const float entered = engine::Time::time();
  Seconds(1.2f);
  ASSERT_EQ(blows->at.size(), 2u);
  EXPECT_NEAR(blows->at[0] - entered, 0.1f, 0.03f);
  EXPECT_NEAR(blows->at[1] - blows->at[0], 1.0f, 0.03f);
}

TEST_F(FurtherStatesTest, AnimatorAttackWithoutAnimatorWarnsAndDoesNotStrike) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* blows = m->gameObject()->AddComponent<Blows>();
  auto* attack = Add(m, std::make_unique<AnimatorAttackState>());
  // Only the creature's reference is emptied, and before Use, so the state meets a creature
  // without an animator from the start.
  m->animator = {};
  Use(m, {attack});
  engine::LogCapture log;
  Seconds(1);
  EXPECT_TRUE(log.Contains("AnimatorAttackState"));
  EXPECT_TRUE(blows->at.empty());
}

TEST_F(FurtherStatesTest, DeadRetagsAndDestroysAfterItsTime) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* dead = Add(m, std::make_unique<DeadState>());
  dead->destroyObject = true;
  dead->destroyAfterTime = 0.5f;
  dead->changeTag = true;
  dead->deadTag = "Untagged";
  Use(m, {dead});
  // The handle turns false once its object is destroyed, so it can still be asked after the
  // creature is gone, which a plain pointer could not.
  engine::Ref<engine::GameObject> go = m->gameObject();
  Frames(1);
  EXPECT_EQ(go->tag(), "Untagged");
  EXPECT_FALSE(GotHitState::CanGetHit(*m));
  // Together with the first frame this makes 0.32 s, short of the 0.5 s limit. The next wait
  // brings it to 0.72 s, past it.
  Seconds(0.3f);
  EXPECT_TRUE(go);
  Seconds(0.4f);
  EXPECT_FALSE(go);
}

TEST_F(FurtherStatesTest, FleeAwayUntilFarEnoughAndAMissingFixedTargetWarns) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* flee = Add(m, std::make_unique<FleeState>());
  auto* safe = Add(m, std::make_unique<Marker>());
  safe->holds = [] { return false; };
  flee->fleeMode = FleeState::FleeMode::AwayFromNearestTaggedObject;
  // Starting 5 from the player, the creature has 7 more units to run. At 6 a second that takes a
  // little over a second, so the 4 s below are ample.
  flee->stopFleeDistance = 12;
  flee->movementSpeed = 6;
  flee->flightEndedState = safe;
  Use(m, {flee});
  Seconds(4);
  EXPECT_LT(m->transform()->position().x, -5.0f);  // away from the player at +5
  EXPECT_GT(safe->actions, 0);

  CreatureMinds* m2 = Creature({0, 0, 20});
  auto* fixed = Add(m2, std::make_unique<FleeState>());
  fixed->fleeMode = FleeState::FleeMode::FixedTarget;
  Use(m2, {fixed});
  engine::LogCapture log;
  Frames(2);
  EXPECT_TRUE(log.Contains("Flee To Target isn't set for FleeState"));
}

// The call for help reaches creatures within the radius itself (squared
// distances against the squared radius), not only those within its root.
TEST_F(FurtherStatesTest, GetHelpSendsHelpersWithinTheRadius) {
  struct When : BaseTrigger {
    std::function<bool()> f;
    explicit When(std::function<bool()> g) : f(std::move(g)) {}
    bool Evaluate(CreatureMinds&) override { return f(); }
  };
  CreatureMinds* caller = Creature({0, 0, 0});
  // The helpers stand 10 and 40 away, and only the first is called, so the radius lies between
  // those two. The root of such a radius is below 6.4, so comparing a squared distance with the
  // plain radius would miss the near helper too.
  CreatureMinds* nearHelper = Creature({10, 0, 0});
  CreatureMinds* farHelper = Creature({-40, 0, 0});
  auto* call = Add(caller, std::make_unique<GetHelpState>());
  call->helpTag = "Gw";
  // Stands for "no call yet". The point lies far off the floor, so a real call for help cannot
  // produce it by chance.
  const Vector3 unset{999, 0, 999};
  HelpState* helps[2];
  Marker* arrived[2];
  int called[2] = {0, 0};
  CreatureMinds* helpers[2] = {nearHelper, farHelper};
  for (int i = 0; i < 2; ++i) {
    helpers[i]->RegisterMethod("OnGetHelp", [&called, i] { ++called[i]; });
    helps[i] = Add(helpers[i], std::make_unique<HelpState>());
    helps[i]->movementSpeed = 6;
    helps[i]->helpPoint = unset;
    // The trigger outlives this pass of the loop, so it captures the pointer itself rather than
    // the array and the index.
    HelpState* h = helps[i];
    // in the helper's list, the help state holds once a call set its point
    helps[i]->triggers.push_back(std::make_unique<When>([h, unset] { return h->helpPoint != unset; }));
    helps[i]->helpPointReachedState = arrived[i] = Add(helpers[i], std::make_unique<Marker>());
    arrived[i]->holds = [] { return false; };
    Use(helpers[i], {helps[i]});
  }
  // The caller starts last, so both helpers already have their help state when the call goes out.
  Use(caller, {call});
  Frames(1);
  EXPECT_EQ(called[0], 1);
  EXPECT_EQ(called[1], 0);
  EXPECT_EQ(helps[0]->helpPoint, Vector3(0, 0, 0));
  EXPECT_EQ(helps[1]->helpPoint, unset);
  Seconds(3);
  EXPECT_GT(arrived[0]->actions, 0);
  EXPECT_LT(Flat(nearHelper->transform()->position(), {0, 0, 0}), 2.0f);
  EXPECT_EQ(arrived[1]->actions, 0);
}

TEST_F(FurtherStatesTest, InvisibleHidesThenShowsAndMovesOn) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* hide = Add(m, std::make_unique<GetInvisibleState>());
  auto* next = Add(m, std::make_unique<Marker>());
  next->holds = [] { return false; };
  hide->goToState = next;
  hide->duration = 1;
  // Longer than the whole test, so the creature cannot turn invisible a second time and hide the
  // renderers that should have come back.
  hide->cooldownTime = 10;
  Use(m, {hide});
  auto* body = engine::GameObject::Create("Body");
  body->transform()->SetParent(m->transform(), false);
  body->AddComponent<engine::MeshRenderer>();
  auto renderers = m->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  // An empty list would let both loops below pass without checking anything.
  ASSERT_FALSE(renderers.empty());
  Frames(1);
  for (auto* r : renderers) EXPECT_FALSE(r->enabled());
  // The state moves on in the frame in which it hides the model. Showing it again after the 1 s
  // duration therefore has to work while another state is active.
  EXPECT_EQ(m->currentState, next);
  Seconds(1.1f);
  for (auto* r : renderers) EXPECT_TRUE(r->enabled());
}

TEST_F(FurtherStatesTest, GotHitWaitsThenChangesOrWarns) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* hit = Add(m, std::make_unique<GotHitState>());
  auto* next = Add(m, std::make_unique<Marker>());
  next->holds = [] { return false; };
  hit->changeToState = next;
  hit->cooldownTime = 0;
  Use(m, {hit});
  EXPECT_TRUE(GotHitState::CanGetHit(*m));
  // The state holds the creature for about a second: nothing has happened after 0.9 s, and the
  // next state has acted by 1.1 s.
  Seconds(0.9f);
  EXPECT_EQ(next->actions, 0);
  Seconds(0.2f);
  EXPECT_GT(next->actions, 0);

  // Left without a state to change into, the same wait ends in a warning instead. The second
  // creature stands well away from the first.
  CreatureMinds* m2 = Creature({0, 0, 20});
  auto* lost = Add(m2, std::make_unique<GotHitState>());
  Use(m2, {lost});
  engine::LogCapture log;
  Seconds(1.2f);
  EXPECT_TRUE(log.Contains("No state set to change into"));
}

TEST_F(FurtherStatesTest, OffMeshLinkJumpsAnArcAndLands) {
  struct Case {
    float progress, x, minY;
  };
  const Vector3 a{0, 0, 0}, b{4, 1, 0};
  // The ends of the arc are the ends of the link. Halfway, x is 2 and y at least 1, while a
  // straight line would be at 0.5 there, so the path really rises.
  for (const Case& c : {Case{0, 0, 0}, Case{0.5f, 2, 1}, Case{1, 4, 1}}) {
    const Vector3 p = OffMeshLinkState::ArcPoint(a, b, c.progress, 1, 9.81f);
    EXPECT_NEAR(p.x, c.x, 1e-4f) << c.progress;
    EXPECT_GE(p.y + 1e-4f, c.minY) << c.progress;
  }
  EXPECT_NEAR(OffMeshLinkState::ArcPoint(a, b, 1, 1, 9.81f).y, 1, 1e-4f);

  CreatureMinds* m = Creature({0, 0, 0});
  auto* jump = Add(m, std::make_unique<OffMeshLinkState>());
  auto* landed = Add(m, std::make_unique<Marker>());
  landed->holds = [] { return false; };
  jump->linkEnd = {6, 0, 0};
  jump->movementSpeed = 6;
  jump->transitionState = landed;
  Use(m, {jump});
  float top = 0;
  // The height is sampled on every frame because the creature is back on the floor at the end and
  // its final position no longer shows the jump. The 70 frames make 1.4 s, enough for the crossing
  // and the landing.
  for (int i = 0; i < 70; ++i) {  // 6 across at 6 a second: 1 s
    Frames(1);
    top = std::max(top, m->transform()->position().y);
  }
  EXPECT_GT(top, 0.5f);
  EXPECT_LT(Flat(m->transform()->position(), {6, 0, 0}), 0.5f);
  EXPECT_GT(landed->actions, 0);
}

TEST_F(FurtherStatesTest, PatrolPicksThreeWholeNumberPointsAndWalks) {
  CreatureMinds* m = Creature({0, 0, 0});
  // The capture opens before the state is made, since the first message is written during
  // construction.
  engine::LogCapture log;
  auto* patrol = Add(m, std::make_unique<PatrolState>());
  EXPECT_TRUE(log.Contains("patrol state con"));
  patrol->movementSpeed = 3;
  Use(m, {patrol});
  Frames(1);
  ASSERT_EQ(patrol->patrolPoints.size(), 3u);
  // The creature stands at the origin, so the coordinates are also the offsets from it, and each
  // may be at most 5 either way.
  for (const Vector3& p : patrol->patrolPoints) {
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_LE(std::abs(p.x), 5.0f);
    EXPECT_LE(std::abs(p.z), 5.0f);
  }
  EXPECT_TRUE(log.Contains("xun luo is action"));
  const size_t first = patrol->currentPoint;
  bool movedOn = false;  // a point reached or the 3 s timer ran out
  // The 160 frames make 3.2 s, just past the timer. The loop ends at the first change, because
  // with three points a longer walk could come round to the starting one and look like no change.
  for (int i = 0; i < 160 && !movedOn; ++i) {
    Frames(1);
    movedOn = patrol->currentPoint != first;
  }
  EXPECT_TRUE(movedOn);
}

TEST_F(FurtherStatesTest, SeekReachesItsTargetOrReportsNone) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* seek = Add(m, std::make_unique<SeekState>());
  auto* reached = Add(m, std::make_unique<Marker>());
  auto* nobody = Add(m, std::make_unique<Marker>());
  reached->holds = nobody->holds = [] { return false; };
  seek->distanceToTargetThreshold = 1.5f;
  seek->movementSpeed = 5;
  seek->seekTargetReachedState = reached;
  seek->noSeekTargetFoundState = nobody;
  // From 15 away to the threshold of 1.5 is 13.5 units, or 2.7 s at 5 a second, so the target is
  // reached well within the 5 s below.
  player->transform()->SetPosition({15, 0, 0});
  Use(m, {seek});
  EXPECT_EQ(seek->GetDisplayName(), "Seek");
  Seconds(5);
  EXPECT_GT(reached->actions, 0);
  player->SetActive(false);
  // The seek had already handed over to the reached state, so it is entered again by hand. With
  // the player inactive it has to report that there is no target.
  m->ChangeActiveState(seek);
  Frames(1);
  EXPECT_GT(nobody->actions, 0);
}

TEST_F(FurtherStatesTest, StepBackOpensTheGapThenMovesOn) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* step = Add(m, std::make_unique<StepBackState>());
  auto* next = Add(m, std::make_unique<Marker>());
  next->holds = [] { return false; };
  step->nextState = next;
  // The step back may end up to half a unit short of its point at x = -3, which is why the last
  // check asks only for less than -2.
  step->stopThreshold = 0.5f;
  step->movementSpeed = 4;
  Use(m, {step});
  Frames(1);
  EXPECT_NEAR(step->stepBackPoint.x, -3, 0.01f);  // 3 further from the player at +5
  Seconds(3);
  EXPECT_GT(next->actions, 0);
  EXPECT_LT(m->transform()->position().x, -2.0f);
}

TEST_F(FurtherStatesTest, WanderFindsFloorPointsWithinItsAnchor) {
  CreatureMinds* m = Creature({0, 0, 0});
  auto* wander = Add(m, std::make_unique<WanderState>());
  wander->anchorPoint = {0, 0, 0};
  wander->maxDistanceFromAnchor = 6;
  wander->movementSpeed = 4;
  Use(m, {wander});
  // The points are random, so several are drawn. The limit carries a small margin for rounding at
  // the very edge.
  for (int i = 0; i < 5; ++i) {
    Vector3 p;
    ASSERT_TRUE(wander->PickPoint({0, 0, 0}, &p, m->gameObject()));
    EXPECT_LE(Flat(p, {0, 0, 0}), 6.01f);
    EXPECT_NEAR(p.y, 0, 0.05f);  // on the floor's top
  }
  Vector3 nowhere;
  EXPECT_FALSE(wander->PickPoint({500, 0, 500}, &nowhere, m->gameObject()));  // outside the anchor's reach
  Seconds(2);
  EXPECT_TRUE(wander->hasPoint);
  // Compared exactly, because the creature is sent to the chosen point itself and not to one near
  // it.
  EXPECT_EQ(m->currentDestination, wander->wanderPoint);  // heading for it
}

TEST_F(FurtherStatesTest, TheBeastFollowsTheCurrentEnemyToItsStopDistance) {
  CreatureMinds* beast = Creature({0, 0, 0});
  CreatureMinds* enemy = Creature({9, 0, 0});
  auto* follow = Add(beast, std::make_unique<LingshouFollowState>());
  auto* skeleton = Add(beast, std::make_unique<StateSkeleton>());
  // The plain skeleton comes second and takes over whenever the follow state's trigger fails, so
  // the current state tells which of the two holds.
  Use(beast, {follow, skeleton});
  Frames(1);
  EXPECT_EQ(beast->currentState, skeleton);  // no current enemy: the trigger fails
  // The follow state reads its target from this shared field, not from a tag or from the nearest
  // creature, so setting it is enough to start the chase.
  qmgame::GlobalData::GetInstance().curAttackCreatureMinds = enemy;
  engine::LogCapture log;
  Seconds(3);
  EXPECT_TRUE(log.Contains("LingshouFollowState distance is "));
  const float d = Flat(beast->transform()->position(), enemy->transform()->position());
  // The gap starts at 9, so anything under 8 shows that the beast moved. The lower bound shows
  // that it stopped short of the enemy instead of running into it.
  EXPECT_LT(d, 8.0f);
  EXPECT_GT(d, 5.5f);  // stops within stopThreshold - 1
}

}  // namespace
}  // namespace creaturetest

namespace creaturetest {
namespace {

TEST_F(FurtherStatesTest, ListsAreBuiltFromStateTypeNames) {
  CreatureMinds* m = Creature({0, 0, 0});
  CreatureMind::BaseState* before = m->currentState;
  // One unknown name refuses the whole list, even though GoBackState is a known one, so the
  // creature goes on with the states it had.
  EXPECT_FALSE(qmgame::BuildStateList(*m, {"GoBackState", "NoSuchState"}));
  EXPECT_EQ(m->currentState, before);  // nothing changed
  ASSERT_TRUE(qmgame::BuildStateList(*m, {"GoBackState", "PatrolState", "StateSkeleton"}));
  ASSERT_EQ(m->states.size(), 3u);
  EXPECT_EQ(m->states[0]->GetDisplayName(), "GoBackState");
  EXPECT_EQ(m->states[1]->GetDisplayName(), "Patrol");
  EXPECT_EQ(m->states[2]->GetDisplayName(), "Skeleton");
  Frames(2);
  // The order of the names is the order of choice: the first state that holds wins, so the
  // skeleton behind the patrol is not reached.
  EXPECT_EQ(m->currentState, m->states[1]);  // home: GoBack does not hold, the patrol does
  // Ties the two functions together: a name that is listed but cannot be made, or a state without
  // a display name, fails here with the name in the message.
  for (const std::string& name : qmgame::StateTypeNames()) {
    auto s = qmgame::MakeState(name);
    ASSERT_TRUE(s) << name;
    EXPECT_FALSE(s->GetDisplayName().empty()) << name;
  }
}

}  // namespace
}  // namespace creaturetest
