// Creatures from their templates on a small meshed floor: the lists the
// controller builds, idling, chasing, attacking, the beast's way back to the
// player and its fight, and targets that go away.
#include "CreatureTestSupport.h"
#include "creature_ai/states/FollowState.h"
#include "creature_ai/states/IdleState.h"
#include "creature_ai/states/LingShouGoBackState.h"
#include "creature_ai/states/QmAttackState.h"
#include "creature_ai/states/QmLingshouAttackState.h"
#include "creature_ai/triggers/DistanceRangeTrigger.h"
#include "creature_ai/triggers/TimerTrigger.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/TimerManager.h"
#include "gamedata/QmFightGwInfo.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "world/combat/FloatingNumbers.h"

namespace creaturetest {
namespace {

using engine::math::Distance;

// Spawns creatures on the floor, lets simulated time pass with Seconds or Frames, and reads back
// their state list, current state and position. A controller builds its list two seconds after the
// spawn, so tests that look into states first wait 2.1 s. An unhurt monster stays idle, which is
// why the chase and attack tests call Hurt before they measure. Casts are counted through
// onStateChanged, as entries into the attack state. The beast's fight also goes through
// GlobalData, where the current enemy is set and must read as gone once it is destroyed.
class CreatureBehaviourTest : public CreatureTest {
 protected:
  // The floor is laid before any test body runs, so that a spawned creature has a mesh to stand on
  // and walk over.
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
  }
  // One point below full is enough to count as hurt. The record is written directly, so no
  // attacker is named and nothing else that Damage does takes place. The creature needs at least 2
  // hp: with 1 the result would be 0.
  static void Hurt(CreatureMinds* m) { m->qmUseZbGwInfo->curHp = m->qmUseZbGwInfo->hp - 1; }
  // The vectors come by value, so clearing the heights leaves the caller's alone. (0, 3, 0) and
  // (4, 0, 0) are 4 apart here, not 5, and settling on the floor does not count as movement.
  static float Flat(Vector3 a, Vector3 b) {
    a.y = b.y = 0;
    return Distance(a, b);
  }
};

TEST_F(CreatureBehaviourTest, EveryCreatureRowHasATemplateWithItsParts) {
  for (const auto& row : qmgame::QmGwInfoArray::GetInstance().allGwList()) {
    if (row->prefabPath.empty()) continue;  // the player's own row
    auto t = engine::Resources::LoadTemplate(row->prefabPath);
    ASSERT_TRUE(t) << row->prefabPath;
    engine::GameObject* go = engine::Instantiate(*t);
    auto* m = go->GetComponent<CreatureMinds>();
    ASSERT_TRUE(m) << row->prefabPath;
    EXPECT_TRUE(m->gwNameLable && m->gwHpImage && m->qmShowDamage && m->qmLizhiStateView && m->sendBody &&
                m->bgBody && m->wuqiBody)
        << row->prefabPath;
    EXPECT_TRUE(m->navMeshAgent && m->timerManager && m->animator) << row->prefabPath;
    EXPECT_TRUE(go->GetComponent<engine::Rigidbody>() && go->GetComponent<engine::Collider>()) << row->prefabPath;
    // Every weapon of the table has a hidden holder child of its own, found
    // by name as the creature shows it (the holder makes them as they are
    // named).
    std::vector<std::string> shown;
    for (const auto& piece : qmgame::QmZbInfoArray::GetInstance().allZbList()) {
      if (piece->zbType != qmgame::QmZbType::wq) continue;
      // Takes the part after the last slash, so a path ending in "/qm-xsj" gives "qm-xsj". Without
      // a slash find_last_of returns npos, npos + 1 wraps to 0 and the whole path is the name.
      const std::string child = piece->prefabPath.substr(piece->prefabPath.find_last_of('/') + 1);
      engine::Transform* w = m->wuqiBody->Find(child);
      EXPECT_TRUE(w && !w->gameObject()->activeSelf()) << row->prefabPath << " " << piece->name;
      if (w) shown.push_back(child);
    }
    // Rows may share a child name, and unique drops only neighbouring repeats, hence the sort
    // before it.
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_EQ(shown.size(), 9u) << row->prefabPath;
    // Counted after the lookups, because the holder makes a child when it is asked for by name.
    // Nine distinct names and nine children together rule out doubled or stray ones.
    EXPECT_EQ(m->wuqiBody->childCount(), 9) << row->prefabPath;
    EXPECT_TRUE(m->qmShowDamage->GetComponent<qmgame::FloatingNumbers>()) << row->prefabPath;
    engine::DestroyImmediate(go);
  }
}

TEST_F(CreatureBehaviourTest, MonsterListIsChaseThenOneAttackPerSkillBuiltTwoSecondsLater) {
  struct Case {
    const char* name;
    float stop;
  };
  for (Case c : {Case{"界面巡查", 8.0f}, Case{"小骷髅", 1.2f}}) {
    auto* m = Spawn(Row(c.name), {0, 0, 0});
    EXPECT_EQ(m->qmUseZbGwInfo->curHp, m->qmUseZbGwInfo->hp);
    EXPECT_TRUE(m->timerManager->HasTimer("SecondTickPro"));
    // rfind from position 0 can match only at the start, so this is a prefix test: the label opens
    // with the name and a dash, whatever follows.
    EXPECT_EQ(m->gwNameLable->text().rfind(std::string(c.name) + "-", 0), 0u);
    // 1.9 s and then 2.1 s bracket the two-second build: not active just before it, active just
    // after.
    Seconds(1.9f);
    EXPECT_FALSE(m->isActive);
    Seconds(0.2f);
    ASSERT_TRUE(m->isActive);
    ASSERT_EQ(m->states.size(), 1 + m->qmUseZbGwInfo->skillArray.size());
    auto* chase = dynamic_cast<CreatureMind::FollowState*>(m->states[0]);
    ASSERT_TRUE(chase);
    EXPECT_EQ(m->gwfollowState, chase);
    EXPECT_FLOAT_EQ(chase->stopThreshold, c.stop);
    auto* range = dynamic_cast<CreatureMind::DistanceRangeTrigger*>(chase->triggers[0].get());
    ASSERT_TRUE(range);
    // The range's lower bound equals the stop distance. A monster that stops at 8 chases from 40
    // down to 8, and nearer than that its attacks get their turn.
    EXPECT_FLOAT_EQ(range->minDistanceThreshold, c.stop);
    EXPECT_FLOAT_EQ(range->maxDistanceThreshold, 40);
    // Slot 0 is the chase, so state i belongs to skill i - 1: with two skills there are three
    // states, and states[2] carries skillArray[1].
    for (size_t i = 1; i < m->states.size(); ++i) {
      auto* attack = dynamic_cast<CreatureMind::QmAttackState*>(m->states[i]);
      ASSERT_TRUE(attack);
      EXPECT_EQ(attack->qmSkillInfo->name, m->qmUseZbGwInfo->skillArray[i - 1]);
      EXPECT_EQ(attack->attackType, CreatureMind::QmAttackState::AttackType::Skill);
      EXPECT_EQ(attack->triggers.size(), 3u);
    }
    auto* body = m->gameObject()->GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(StateName(*m), "IdleState");
  }
}

// An arena opponent made from a character's snapshot holds exactly the
// weapon the character wears, among the nine its template carries.
TEST_F(CreatureBehaviourTest, AnOpponentFromACharacterSnapshotShowsThatWeaponAlone) {
  struct Case {
    const char* weapon;
    const char* shown;  // the weapon's template, by its last path part
  };
  for (const Case& c : {Case{"新手剑", "qm-xsj"}, Case{"黯然销魂剑", "qm-arxhj"}}) {
    auto pd = Character();
    pd->xiuName = "魔族";
    auto piece = qmgame::QmZbInfoArray::GetInstance().getZbInfo(c.weapon);
    ASSERT_TRUE(piece) << c.weapon;
    // The slot index is the type's value less one, and at() throws instead of writing past the
    // array. The clone keeps the shared table row apart from what the character wears.
    pd->useZBeiArray.at(static_cast<size_t>(qmgame::QmZbType::wq) - 1) = qmgame::QmDeepCopyTool::DeepClone(piece);
    qmgame::QmFightGwInfo snapshot;
    snapshot.setFightGwInfo(*pd->playerInfo, true);
    ASSERT_EQ(snapshot.wqName, c.weapon);
    auto record = Row(snapshot.xiuGwName);
    record->setFightGwInfo(snapshot);
    qmgame::GlobalData::GetInstance().playerData = nullptr;  // the opponent wears nothing of the player's
    auto* m = Spawn(record, {0, 0, 0});
    ASSERT_TRUE(m && m->wuqiBody);
    std::vector<std::string> shown;
    for (engine::Transform* w : m->wuqiBody->children())
      if (w->gameObject()->activeSelf()) shown.push_back(w->gameObject()->name());
    // Comparing the whole list checks two things at once: the right weapon is active, and none of
    // the others is.
    EXPECT_EQ(shown, std::vector<std::string>{c.shown}) << c.weapon;
    engine::DestroyImmediate(m->gameObject());
  }
}

// A monster's skill reaches a player strictly nearer than 10.
TEST_F(CreatureBehaviourTest, ASkillsReachIsTen) {
  Character();
  auto* player = Player({0, 0, 9.5f}, false);
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  Seconds(2.1f);
  ASSERT_GE(m->states.size(), 2u);
  auto* attack = dynamic_cast<CreatureMind::QmAttackState*>(m->states[1]);
  ASSERT_TRUE(attack);
  // Evaluated by itself, so the attack's two other triggers have no say in the answer.
  CreatureMind::BaseTrigger& within = *attack->triggers[0];
  for (const float d : {9.5f, 9.99f, 10.5f, 10.0f}) {
    // The distance is laid off from where the monster stands now, since it may have shifted while
    // the list was built. No frame runs between the move and the check. The 10.0 case tells "less
    // than" from "at most".
    const Vector3 at = m->transform()->position();
    player->transform()->SetPosition({at.x, at.y, at.z + d});
    EXPECT_EQ(within.Evaluate(*m), d < 10) << d;
  }
}

TEST_F(CreatureBehaviourTest, WithoutSkillsOnlyTheChaseOrTheReturnIsBuiltAndAnUnknownSkillGetsNoState) {
  Character();
  auto bare = Row("红骷髅");
  bare->skillArray = {"没有这个技能"};
  auto* m = Spawn(bare, {0, 0, 0});
  auto calm = Row("小红龙");
  calm->skillArray.clear();
  auto* b = Spawn(calm, {5, 0, 0}, AiType::lingshou);
  Seconds(2.1f);
  ASSERT_EQ(m->states.size(), 1u);
  EXPECT_TRUE(dynamic_cast<CreatureMind::FollowState*>(m->states[0]));
  ASSERT_EQ(b->states.size(), 1u);
  EXPECT_TRUE(dynamic_cast<CreatureMind::LingShouGoBackState*>(b->states[0]));
}

TEST_F(CreatureBehaviourTest, BeastListIsReturnThenOneAttackPerSkill) {
  Character();
  auto* b = Spawn(Row("小绿龙"), {0, 0, 0}, AiType::lingshou);
  EXPECT_EQ(b->gwNameLable->text(), "小绿龙-灵兽");
  Seconds(2.1f);
  ASSERT_TRUE(b->isActive);
  // The return state plus three skills.
  ASSERT_EQ(b->states.size(), 4u);
  EXPECT_TRUE(dynamic_cast<CreatureMind::LingShouGoBackState*>(b->states[0]));
  for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(dynamic_cast<CreatureMind::QmLingshouAttackState*>(b->states[i]));
  // The pointer stays null for a beast even after the build, so code that reads it must allow for
  // that.
  EXPECT_EQ(b->gwfollowState, nullptr);
}

TEST_F(CreatureBehaviourTest, UnhurtMonsterIdlesHurtOneChasesWithinItsRangeAndIdlesBeyondIt) {
  // Twenty lies inside the chase's range of 8 to 40, so it is health alone that keeps the monster
  // idle at first.
  auto* player = Player({20, 0, 0});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});  // ranged: stops at 8
  Seconds(2.5f);
  const Vector3 start = m->transform()->position();
  Seconds(1);
  EXPECT_EQ(StateName(*m), "IdleState");
  EXPECT_LT(Flat(m->transform()->position(), start), 0.01f);

  Hurt(m);
  float fastest = 0;
  Vector3 last = m->transform()->position();
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    // Distance per frame over the frame's 0.02 s gives the speed: a step of 0.1 is 5 per second.
    // The fifty frames add up to one second, in which more than 3 units must be closed.
    fastest = std::max(fastest, Flat(m->transform()->position(), last) / 0.02f);
    last = m->transform()->position();
  }
  EXPECT_EQ(StateName(*m), "FollowState");
  EXPECT_LT(Flat(m->transform()->position(), player->transform()->position()), 20 - 3.0f);
  EXPECT_LE(fastest, 5.0f * 1.02f);
  // From 20 down to 8 is 12 units, about 2.4 s at speed 5, so the chase has ended well before this
  // wait is over.
  Seconds(5);
  // At 8 or nearer the chase no longer holds.
  EXPECT_LE(Flat(m->transform()->position(), player->transform()->position()), 8.6f);
  EXPECT_NE(StateName(*m), "FollowState");

  // Beyond 40 it idles.
  player->transform()->SetPosition(m->transform()->position() + Vector3(45, 0, 0));
  // The monster is still hurt here, so it is the distance of 45 that ends its interest.
  Frames(2);
  EXPECT_EQ(StateName(*m), "IdleState");
}

TEST_F(CreatureBehaviourTest, HurtMonsterInReachAttacksOnceEachCooldown) {
  qmgame::QmLog::openLog = true;
  engine::Log::SetEnabled(true);
  Player({5, 0, 0});  // inside the chase's stop distance and within reach
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  Seconds(2.1f);
  Hurt(m);
  auto* attack = dynamic_cast<CreatureMind::QmAttackState*>(m->states[1]);
  ASSERT_TRUE(attack);
  const float cd = static_cast<float>(attack->qmSkillInfo->skillCd);
  ASSERT_GT(cd, 0);
  int casts = 0;
  m->extras().onStateChanged = [&](CreatureMind::BaseState* now, CreatureMind::BaseState*) { casts += now == attack; };
  // The first cast also waits for its cooldown. With a cooldown of 3 s the casts come near 3, 6
  // and 9 s, and the window closes at 9.5 s, before a fourth.
  Seconds(cd * 3 + 0.5f);
  EXPECT_EQ(casts, 3);
}

TEST_F(CreatureBehaviourTest, TheCooldownRestartsWhenItRanOutWhileTheMonsterWasUnhurt) {
  Player({5, 0, 0});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  Seconds(2.1f);
  auto* attack = m->states[1];
  const float cd = static_cast<float>(dynamic_cast<CreatureMind::QmAttackState*>(attack)->qmSkillInfo->skillCd);
  Seconds(cd + 0.5f);  // ran out while unhurt: consulted, held, restarted; the state not entered
  Hurt(m);
  int casts = 0;
  m->extras().onStateChanged = [&](CreatureMind::BaseState* now, CreatureMind::BaseState*) { casts += now == attack; };
  // The restarted cooldown has already run about 0.6 s by the time of Hurt. With a cooldown of 3 s
  // the cast is due some 2.4 s later: none at 2.2 s, one at 3.2 s.
  Seconds(cd - 0.8f);
  EXPECT_EQ(casts, 0);
  Seconds(1.0f);
  EXPECT_EQ(casts, 1);
}

TEST_F(CreatureBehaviourTest, BeastReturnsToThePlayerAndFightsTheCurrentEnemy) {
  Character();
  auto* player = Player({12, 0, 0});
  auto* b = Spawn(Row("红蜘蛛"), {0, 0, 0}, AiType::lingshou);
  qmgame::GlobalData::GetInstance().curLingshouCreatureMinds = b;
  Seconds(2.1f);
  Seconds(3);
  EXPECT_LE(Flat(b->transform()->position(), player->transform()->position()), 4.5f);

  // An enemy within 10 becomes its fight.
  auto sturdy = Row("小骷髅");
  sturdy->hp = 1000000;  // outlives the beast's bolts
  // Held as a Ref, which turns false when its object is destroyed; the ASSERT below can thus show
  // that the enemy lived until the test removed it.
  engine::Ref<CreatureMinds> enemy = Spawn(sturdy, b->transform()->position() + Vector3(0, 0, 6));
  qmgame::GlobalData::GetInstance().curAttackCreatureMinds = enemy;
  auto* attack = b->states[1];
  int casts = 0;
  b->extras().onStateChanged = [&](CreatureMind::BaseState* now, CreatureMind::BaseState*) { casts += now == attack; };
  Seconds(6);
  EXPECT_GE(casts, 1);

  // The enemy goes: the beast does not fight a dangling target.
  ASSERT_TRUE(enemy);
  engine::Destroy(enemy->gameObject());
  // Destroy takes effect at the end of the frame. The count is reset only after that, so a cast
  // begun against the living enemy is not held against the beast.
  Frames(1);
  casts = 0;
  Seconds(6);
  EXPECT_EQ(casts, 0);
  EXPECT_FALSE(qmgame::GlobalData::GetInstance().curAttackCreatureMinds);
}

TEST_F(CreatureBehaviourTest, ATargetThatIsDestroyedLeavesTheMonsterIdle) {
  auto* player = Player({20, 0, 0});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  Seconds(2.1f);
  Hurt(m);
  Frames(10);
  ASSERT_EQ(StateName(*m), "FollowState");
  engine::Destroy(player);
  // One frame completes the destruction, the next lets the controller choose again without a
  // target.
  Frames(2);
  EXPECT_EQ(StateName(*m), "IdleState");
}

}  // namespace
}  // namespace creaturetest
