// Skill projectiles in each mode, their hit routing and their faults: what
// they touch, whom they pulse, and what an unarmed or orphaned one does.
#include "tests/world/WorldTestSupport.h"

#include "engine/core/Resources.h"
#include "foundation/AudioManager.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/combat/QmBulletComponent.h"
#include "world/combat/QmFinderRange.h"

namespace worldtest {
namespace {

using qmgame::QmBulletComponent;

class QmBulletComponentTest : public WorldTest {
 protected:
  // A projectile of `skill` armed with `caster`, at `at`.
  static QmBulletComponent* Spawn(const std::string& skill, const QmGwInfo& caster, Vector3 at) {
    // The skill must have a row in the table, because the lookup is dereferenced at once. The test
    // of an unknown skill therefore instantiates its template by hand.
    auto tpl = qmgame::ResourceMgr::GetInstance().LoadRes(qmgame::QmSkillInfoArray::GetInstance().getSkillInfo(skill)->prefabPath);
    auto* go = engine::Instantiate(*tpl, at, engine::Quaternion(1, 0, 0, 0));
    auto* b = go->GetComponent<QmBulletComponent>();
    b->setQmGwInfo(caster, skill, nullptr);
    return b;
  }
  // The type decides which side the projectile may hit. The attack of 1000 is a base that the buff
  // test replaces with 1200.
  static QmGwInfo Caster(qmgame::GwType type = qmgame::GwType::player) {
    QmGwInfo c;
    c.gwType = type;
    c.name = "caster";
    c.attack = 1000;
    return c;
  }
};

TEST_F(QmBulletComponentTest, HomingFollowsAMovingTarget) {
  auto* wolf = MakeMonster("Wolf", {0, 1, 8});
  auto* bolt = Spawn("火球术", Caster(), {0, 1, 0});
  bolt->SetFollowTarget(wolf->transform());
  // Stops at the first hit, so the wolf's final position shows how far it had moved by then; 60
  // frames is the limit for a bolt that never arrives.
  for (int i = 0; i < 60 && wolf->hits == 0; ++i) {
    wolf->transform()->SetPosition(wolf->transform()->position() + Vector3(0.08f, 0, 0));  // 4 units a second sideways
    Frames(1);
  }
  EXPECT_EQ(wolf->hits, 1) << "a bolt aimed where the wolf stood would have missed it";
  // At 0.08 a frame, 18 frames give 1.44 and 19 give 1.52, so the hit must come after at least 19
  // frames of sideways movement.
  EXPECT_GT(wolf->transform()->position().x, 1.5f);
}

TEST_F(QmBulletComponentTest, HomingOnADeadTargetStopsAndVanishesWithItsTime) {
  auto* wolf = MakeMonster("Wolf", {0, 1, 8});
  auto* bolt = Spawn("火球术", Caster(), {0, 1, 0});
  engine::Ref<engine::GameObject> alive = bolt->gameObject();
  bolt->SetFollowTarget(wolf->transform());
  Seconds(0.2f);
  engine::Destroy(wolf->gameObject());
  // Gives the bolt one frame without its target before its resting place is noted.
  Frames(1);
  const Vector3 stopped = alive->transform()->position();
  Seconds(1);
  EXPECT_EQ(alive->transform()->position(), stopped);
  // The waits add up to 3.2 s and one frame, just past the lifetime. The read at 1.2 s needs the
  // bolt still alive.
  Seconds(2);  // 火球术 lasts 3 s
  EXPECT_FALSE(alive);
}

TEST_F(QmBulletComponentTest, AWallStopsABoltWithoutDamage) {
  auto* wolf = MakeMonster("Wolf", {0, 1, 8});
  auto* wall = engine::GameObject::Create("Wall");
  wall->SetTag("Map");
  wall->transform()->SetPosition({0, 1, 4});
  // The box spans z from 3.75 to 4.25, between the launch at 0 and the wolf at 8.
  wall->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.5f});
  auto* bolt = Spawn("火球术", Caster(), {0, 1, 0});
  engine::Ref<engine::GameObject> alive = bolt->gameObject();
  // The end point lies beyond the wolf, so only the wall keeps the bolt from reaching it.
  bolt->SetTarget({0, 1, 0}, {0, 1, 20});
  // Half of the 3 s lifetime, so a bolt gone by now was ended by the wall and not by its age.
  Seconds(1.5f);
  EXPECT_EQ(wolf->hits, 0);
  EXPECT_FALSE(alive);
}

TEST_F(QmBulletComponentTest, RoutingByTagAndCaster) {
  struct Case {
    const char* what;
    qmgame::GwType caster;
    const char* victimTag;
    int hits;
  } cases[] = {
      {"the player's bolt hits a monster", qmgame::GwType::player, "Gw", 1},
      {"the beast's bolt hits a monster", qmgame::GwType::lingshou, "Gw", 1},
      {"a monster's bolt passes other monsters", qmgame::GwType::gw, "Gw", 0},
      {"a monster's bolt hits the player side", qmgame::GwType::gw, "Player", 1},
      {"the player's bolt passes the player side", qmgame::GwType::player, "Player", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto* victim = MakeMonster("Victim", {0, 1, 3});
    victim->gameObject()->SetTag(c.victimTag);
    auto* bolt = Spawn("火球术", Caster(c.caster), {0, 1, 0});
    bolt->SetTarget({0, 1, 0}, {0, 1, 6});
    Seconds(0.6f);
    EXPECT_EQ(victim->hits, c.hits);
    // The victim goes before the next row, so that the next bolt meets only its own victim.
    engine::Destroy(victim->gameObject());
    Frames(1);
  }
}

TEST_F(QmBulletComponentTest, TheAttackBuffRaisesOnlyTheProjectilesCopy) {
  QmGwInfo caster = Caster();
  caster.attack = 1200;
  caster.isAddAttack = 1;
  auto* bolt = Spawn("火球术", caster, {0, 1, 0});
  // The buff adds a third: 1200 + 400 = 1600. The caster passed in must keep 1200, or each new
  // projectile would raise an already raised value.
  EXPECT_EQ(bolt->qmGwInfo->attack, 1600);
  EXPECT_EQ(caster.attack, 1200);
}

TEST_F(QmBulletComponentTest, AnAreaPulsesOnceASecondOnEveryTargetInRange) {
  auto* near1 = MakeMonster("Near", {3, 1, 0});
  // Five units behind the centre: the range of 8 counts in every direction, not only ahead.
  auto* near2 = MakeMonster("Near2", {0, 1, -5});
  auto* far = MakeMonster("Far", {12, 1, 0});
  auto* area = Spawn("烈焰阵", Caster(), {0, 1, 0});  // range 8, lasts 5 s
  area->SetRangeTarget({0, 1, 0});
  // Inside the area as well: contacts are no hits for an area skill.
  MakeMonster("Inside", {0, 1, 0.5f});
  Seconds(0.9f);
  EXPECT_EQ(near1->hits, 0) << "the first pulse comes after one second";
  // The checks fall at 1.1, 1.9, 2.1, 2.9, 3.1 and 3.9 s, on both sides of each pulse and inside
  // the area's 5 s.
  for (int second = 1; second <= 3; ++second) {
    Seconds(0.2f);
    EXPECT_EQ(near1->hits, second);
    EXPECT_EQ(near2->hits, second);
    Seconds(0.8f);
    EXPECT_EQ(near1->hits, second) << "never twice in one second";
  }
  EXPECT_EQ(far->hits, 0);
}

TEST_F(QmBulletComponentTest, AreaOfNegativeRangeAndBuffsHitNothing) {
  auto* wolf = MakeMonster("Wolf", {0, 1, 0.5f});
  {
    // The block bounds the life of the patched row, and the area is destroyed inside it. The buff
    // below then runs alone against the same wolf.
    SkillRowPatch row("烈焰阵");
    row->range = -1;  // as an unsigned distance this would reach everything
    auto* area = Spawn("烈焰阵", Caster(), {0, 1, 0});
    area->SetRangeTarget({0, 1, 0});
    // Long enough for two pulses, had the area any reach.
    Seconds(2.1f);
    engine::Destroy(area->gameObject());
    Frames(1);
  }
  Spawn("战神附体", Caster(), {0, 1, 0})->SetBuffer(wolf->transform());
  Seconds(2.1f);
  EXPECT_EQ(wolf->hits, 0);
}

TEST_F(QmBulletComponentTest, AnUnarmedProjectileIsInert) {
  // Loads the template directly, since Spawn would arm it.
  auto tpl = qmgame::ResourceMgr::GetInstance().LoadRes("Skill/SkillPrefab/qm-skillbgfire");
  ASSERT_TRUE(tpl);
  auto* wolf = MakeMonster("Wolf", {0, 1, 0});
  auto* effect = engine::Instantiate(*tpl, {0, 1, 0}, engine::Quaternion(1, 0, 0, 0));
  // And one armed with a skill the table lacks.
  auto* bad = engine::Instantiate(*tpl, {0, 1, 0}, engine::Quaternion(1, 0, 0, 0));
  // An unknown skill name leaves the component unarmed, just like the one that was never given a
  // caster.
  bad->GetComponent<QmBulletComponent>()->setQmGwInfo(Caster(), "无此技能", nullptr);
  Seconds(2);
  EXPECT_EQ(wolf->hits, 0);
  EXPECT_FALSE(effect->GetComponent<QmBulletComponent>()->armed());
  EXPECT_FALSE(bad->GetComponent<QmBulletComponent>()->armed());
}

TEST_F(QmBulletComponentTest, SoundsOfLaunchAndHit) {
  auto* audio = engine::GameObject::Create("Audio");
  audio->AddComponent<engine::AudioSource>()->SetLoop(true);
  audio->AddComponent<engine::AudioSource>();
  auto* player = audio->AddComponent<AudioManager>();
  // The clips are null, so the log line is the only sign of which sound was asked for. The list is
  // filled before Awake is called by hand.
  for (const char* n : {"hit", "skillone"}) player->sounds.push_back({n, nullptr, nullptr});
  player->Awake();
  engine::LogCapture log;
  auto* wolf = MakeMonster("Wolf", {0, 1, 0.5f});
  // The strike starts through SetRangeTarget like an area, yet it lands within three frames
  // instead of waiting a second for a pulse.
  Spawn("近战", Caster(), {0, 1, 0})->SetRangeTarget({0, 1, 0});
  EXPECT_FALSE(log.Contains("audio name is hit")) << "the strike is silent at launch";
  Frames(3);
  EXPECT_EQ(wolf->hits, 1);
  EXPECT_TRUE(log.Contains("audio name is hit"));
  log.Clear();
  // Fired backwards from z = 3 to 0, so it crosses the wolf at 0.5 and adds to the strike's hit.
  Spawn("火球术", Caster(), {0, 1, 3})->SetTarget({0, 1, 3}, {0, 1, 0});
  EXPECT_TRUE(log.Contains("audio name is skillone"));
  log.Clear();
  Seconds(0.5f);
  EXPECT_EQ(wolf->hits, 2);
  // The prefix without a name matches a sound of any name.
  EXPECT_FALSE(log.Contains("audio name is")) << "a bolt is silent on the hit";
}

TEST_F(QmBulletComponentTest, FindersByDistanceInSearchOrder) {
  auto* centre = engine::GameObject::Create("Centre");
  auto* a = MakeMonster("A", {5, 0, 0});
  MakeMonster("B", {30, 0, 0});
  auto* c = MakeMonster("C", {0, 0, 10});
  // Straight above the centre, so the distance must include height; measured on the ground alone
  // it would be 0 and the monster would be found.
  MakeMonster("Edge", {0, 20, 0});  // exactly 20: not closer than 20
  qmgame::QmFinderRangeGw gw;
  const auto found = gw.GetTransforms(centre->transform(), 20);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], a->transform());
  EXPECT_EQ(found[1], c->transform());

  qmgame::QmFinderRangePlayer players;
  EXPECT_TRUE(players.GetTransforms(centre->transform(), 20).empty());
  auto* me = engine::GameObject::Create("Me");
  me->SetTag("Player");
  auto* beast = engine::GameObject::Create("Beast");
  beast->SetTag("Player");
  beast->transform()->SetPosition({2, 0, 0});
  EXPECT_EQ(players.GetTransforms(centre->transform(), 20).size(), 2u) << "the player and the deployed beast";
  // A null centre gives an empty list.
  EXPECT_TRUE(gw.GetTransforms(nullptr, 20).empty());
}

}  // namespace
}  // namespace worldtest
