// A creature's casts: the wind-up timer of each kind, the projectiles they
// leave (armed with the creature's combat copy), the area skill's placement,
// the barrage's sub-bolts, the beast that casts nothing without an enemy,
// and the beast's potion.
#include <algorithm>

#include "CreatureTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/QmEngineTools.h"
#include "foundation/TimerManager.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "world/combat/QmBulletComponent.h"

namespace creaturetest {
namespace {

// Calls SkillTime directly, which leaves out the state machine with its triggers and cooldowns,
// then lets the half-second wind-up pass and inspects what was left in the scene. Projectiles are
// found by a search of the whole scene, so a test that casts again first destroys the earlier
// ones. Placement is checked against the target's bounds or the creature's own muzzle and effect
// points. The potion test goes through DrinkPro and the player's bag instead.
class CreatureCastingTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
  }
  // The name must be in the table, as the result is dereferenced at once.
  static const qmgame::QmSkillInfo& Skill(const std::string& name) {
    return *qmgame::QmSkillInfoArray::GetInstance().getSkillInfo(name);
  }
  // Searches anew on each call. The list is a snapshot, so its bullets can be destroyed while
  // looping over it, but its pointers must not be used afterwards.
  static std::vector<qmgame::QmBulletComponent*> Bullets() {
    return engine::FindObjectsOfType<qmgame::QmBulletComponent>();
  }
};

TEST_F(CreatureCastingTest, EachKindWindsUpHalfASecondThenLeavesItsArmedProjectile) {
  struct Case {
    const char* skill;
    std::string timer;
  };
  Player({0, 0, 8});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  for (const Case& c : {Case{"火球术", "skillone101"}, Case{"烈焰阵", "skillRange201"},
                        Case{"战神附体", "skillBuff301"}, Case{"近战", "SkillAttack1"}}) {
    SCOPED_TRACE(c.skill);
    // Immediate destruction matters here: a deferred one would leave the previous case's bullet to
    // be found until the frame ends.
    for (auto* b : Bullets()) engine::DestroyImmediate(b->gameObject());
    m->SkillTime(Skill(c.skill));
    EXPECT_TRUE(m->timerManager->HasTimer(c.timer));
    EXPECT_TRUE(m->getAnimatorAttack());
    // 0.4 s and then 0.52 s bracket the wind-up of 0.5 s: nothing may fly early, and exactly one
    // projectile must be there just after.
    Seconds(0.4f);
    EXPECT_TRUE(Bullets().empty());
    Seconds(0.12f);
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_TRUE(bullets[0]->armed());
    EXPECT_EQ(bullets[0]->qmCreatureMinds.get(), m);
    EXPECT_EQ(bullets[0]->qmGwInfo->name, "红骷髅");
    EXPECT_FALSE(m->getAnimatorAttack());  // the attack flag's 0.5 s time-out
  }
}

TEST_F(CreatureCastingTest, AnAreaSkillLandsUnderANearTargetAndTwentyAlongTheLineToAFarOne) {
  auto* player = Player({0, 0, 10});
  player->AddComponent<engine::MeshRenderer>();  // the bounds aimed at
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  m->thisPos = m->transform()->position();
  m->objectFinder->CacheTransforms();
  m->SkillTime(Skill("烈焰阵"));
  Seconds(0.52f);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_NEAR(Bullets()[0]->transform()->position().z, 10, 0.6f);
  for (auto* b : Bullets()) engine::DestroyImmediate(b->gameObject());

  // Under the middle of the target's body, wherever it stands: a unit below
  // its centre, also when it is up on a ledge.
  player->transform()->SetPosition({1, 4, 9});
  // Read after the move, so that it is the centre of the body at its new place.
  const Vector3 centre = qmgame::QmEngineTools::GetBounds(player).center;
  // The finder works from cached transforms, so the cache is refreshed after each move and before
  // the cast that aims by it.
  m->objectFinder->CacheTransforms();
  m->SkillTime(Skill("烈焰阵"));
  Seconds(0.52f);
  ASSERT_EQ(Bullets().size(), 1u);
  const Vector3 landed = Bullets()[0]->transform()->position();
  EXPECT_NEAR(landed.x, centre.x, 1e-3f);
  EXPECT_NEAR(landed.y, centre.y - 1, 1e-3f);
  EXPECT_NEAR(landed.z, centre.z, 1e-3f);
  for (auto* b : Bullets()) engine::DestroyImmediate(b->gameObject());

  player->transform()->SetPosition({0, 0, 60});
  m->objectFinder->CacheTransforms();
  m->SkillTime(Skill("烈焰阵"));
  Seconds(0.52f);
  ASSERT_EQ(Bullets().size(), 1u);
  // The limit of 20 is measured from the muzzle, not from the feet. With the target 60 away the
  // skill lands about a third of the way.
  const Vector3 muzzle = m->sendBody->position();
  EXPECT_NEAR(engine::math::Distance(Bullets()[0]->transform()->position(), muzzle), 20, 0.5f);
}

TEST_F(CreatureCastingTest, ABarrageFiresItsSubBoltsAndABeastWithoutAnEnemyFiresNone) {
  Character();
  Player({0, 0, 8});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  m->SkillTime(Skill("红莲天火"));
  Seconds(0.52f);
  // Six sub-bolts at 0.3 s intervals take 1.8 s; the other 0.2 s is margin.
  Seconds(0.3f * 6 + 0.2f);
  int bolts = 0;
  // Picks the sub-bolts by their skill's name and passes over projectiles that have no skill
  // record.
  for (auto* b : Bullets()) bolts += b->qmSkillInfo && b->qmSkillInfo->name == "火球术";
  EXPECT_EQ(bolts, 6);
  EXPECT_FALSE(m->timerManager->HasTimer("skillkongda"));


  for (auto* b : Bullets()) engine::DestroyImmediate(b->gameObject());
  auto* beast = Spawn(Row("小红龙"), {4, 0, 0}, AiType::lingshou);
  // No current enemy was set, and the player standing near is no target for a beast. The two kinds
  // use different timers, so one wait covers both casts.
  beast->SkillTime(Skill("火球术"));
  beast->SkillTime(Skill("烈焰阵"));
  Seconds(0.6f);
  EXPECT_TRUE(Bullets().empty());
}

// The barrage's effect shows at the creature's effect point, not its feet.
TEST_F(CreatureCastingTest, TheBarragesEffectShowsAtTheEffectPoint) {
  Character();
  Player({0, 0, 8});
  auto* m = Spawn(Row("红骷髅"), {0, 0, 0});
  ASSERT_TRUE(m->bgBody);
  // Moves the effect point sqrt(1.5² + 2²) = 2.5 away from the feet, far enough for the two
  // distance checks below to tell the places apart.
  m->bgBody->SetPosition(m->transform()->position() + Vector3(1.5f, 2, 0));
  // Taken before the cast, so that new root objects can be told from those already there.
  const auto before = engine::Engine::Get().AllObjects();
  m->SkillTime(Skill("红莲天火"));
  Seconds(0.52f);  // cast; the sub-bolts follow from 0.3 s later
  std::vector<engine::GameObject*> shown;
  for (engine::GameObject* go : engine::Engine::Get().AllObjects())
    if (!go->transform()->parent() && std::find(before.begin(), before.end(), go) == before.end()) shown.push_back(go);
  ASSERT_EQ(shown.size(), 1u) << "the effect alone";
  // (The creature settles on the floor a little in the meantime.)
  EXPECT_LT(engine::math::Distance(shown[0]->transform()->position(), m->bgBody->position()), 0.25f);
  EXPECT_GT(engine::math::Distance(shown[0]->transform()->position(), m->transform()->position()), 2.0f);
}

TEST_F(CreatureCastingTest, TheBeastDrinksThePlayersPotionAndTheLastOneLeavesTheBag) {
  auto pd = Character();
  auto potion = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmYpInfoArray::GetInstance().allYpList().front());
  // Set on the clone, which leaves the table's row as it was. A count of 1 makes the first drink
  // the last.
  potion->count = 1;
  pd->yaopingArray = {potion};
  auto* beast = Spawn(Row("小红龙"), {4, 0, 0}, AiType::lingshou);
  beast->qmUseZbGwInfo->curHp = 1;
  beast->DrinkPro(potion->name);
  // Healing stops at full health: from 1, a potion of 30 gives 31, while one of 500 gives a beast
  // with 100 hp just 100. The sum is made in 64 bits so that it cannot overflow.
  EXPECT_EQ(beast->qmUseZbGwInfo->curHp,
            std::min<int64_t>(beast->qmUseZbGwInfo->hp, 1 + int64_t{potion->hp}));
  EXPECT_TRUE(pd->yaopingArray.empty());
  EXPECT_EQ(outlets->saves, 1);
  engine::LogCapture log;
  qmgame::QmLog::openLog = true;
  engine::Log::SetEnabled(true);
  beast->DrinkPro(potion->name);
  EXPECT_TRUE(log.Contains("yao not have find"));
}

}  // namespace
}  // namespace creaturetest
