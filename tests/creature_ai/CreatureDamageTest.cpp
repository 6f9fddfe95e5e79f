// A creature takes hits and ticks, dies once, and pays: drops in list
// order, spirit stones, cultivation, the arena win and the tribulation's
// rank-up; and the badges that time its status flags.
#include "CreatureTestSupport.h"
#include "creature_ai/ArenaFight.h"
#include "creature_ai/states/FollowState.h"
#include "engine/core/Random.h"
#include "foundation/TimerManager.h"
#include "world/badges/QmLizhiStateView.h"
#include "world/badges/QmPlayerLizhiStateView.h"

namespace creaturetest {
namespace {

using qmgame::QmDiaoLuo;
using qmgame::QmDiaoType;

// Kills or hurts a creature and reads what it pays from the player's record and from outlets,
// which collects toasts, saves, cultivation and wins. Death is reached in two ways: through Damage
// with an overwhelming attacker, or by setting curHp to 0 and calling DeadPro. A dead creature
// stays in the scene until the frame ends, so further calls can reach it, and several tests check
// that it does not pay twice. The arena and tribulation fixtures differ from the base only in the
// scene name, which selects the rules for a death.
class CreatureDamageTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
    pd = Character();
    // So much attack that a single landed hit kills the creatures used here.
    attacker.attack = 100000;
    attacker.mingzhongHit = 1000;
    area.skillType = qmgame::QmSkillType::range;  // area skills never miss
    area.attackAdd = 100;
  }
  // A monster whose drop list is `drops`, bound and built.
  CreatureMinds* Monster(std::vector<QmDiaoLuo> drops, const std::string& name = "小骷髅", Vector3 at = {0, 0, 0}) {
    // The row is the same whatever name is passed; the name is replaced afterwards. The arena
    // tests can thus use names of their own with known stats.
    auto row = Row("小骷髅");
    row->name = name;
    row->diaoLuoList = std::move(drops);
    auto* m = Spawn(row, at);
    return m;
  }
  static engine::GameObject* Go(CreatureMinds* m) { return m->gameObject(); }

  std::shared_ptr<qmgame::PlayerData> pd;
  QmGwInfo attacker;
  qmgame::QmSkillInfo area;
};

TEST_F(CreatureDamageTest, AKillPaysLevelTimesTenStonesAndLevelTimesXiuweiCultivationOnce) {
  auto* m = Monster({});
  m->qmUseZbGwInfo->level = 7;
  m->qmUseZbGwInfo->xiuwei = 800;
  engine::Ref<engine::GameObject> go = Go(m);
  const int32_t before = pd->getLinShi();
  m->Damage(attacker, area, nullptr);
  // The creature is already dead but still in the scene. Neither this hit nor the tick after it
  // may pay again.
  m->Damage(attacker, area, nullptr);  // a second lethal projectile in the same frame
  m->SecondTickPro("SecondTickPro");
  // Level 7 pays 7 * 10 = 70 stones and 7 * 800 = 5600 cultivation.
  EXPECT_EQ(pd->getLinShi(), before + 70);
  ASSERT_EQ(outlets->xiuwei.size(), 1u);
  EXPECT_EQ(outlets->xiuwei[0], 7 * 800);
  EXPECT_EQ(outlets->toasts.back(), "获得灵石70");
  EXPECT_EQ(outlets->saves, 1);
  EXPECT_TRUE(go);  // gone at the end of the frame
  Frames(1);
  EXPECT_FALSE(go);
}

TEST_F(CreatureDamageTest, ALevelOfZeroOrLessPaysAsLevelOne) {
  auto* m = Monster({});
  // Multiplied as it stands, -3 would take 30 stones away; counted as 1 it pays 10 stones and 500
  // cultivation.
  m->qmUseZbGwInfo->level = -3;
  m->qmUseZbGwInfo->xiuwei = 500;
  const int32_t before = pd->getLinShi();
  m->Damage(attacker, area, nullptr);
  EXPECT_EQ(pd->getLinShi(), before + 10);
  ASSERT_EQ(outlets->xiuwei.size(), 1u);
  EXPECT_EQ(outlets->xiuwei[0], 500);
}

TEST_F(CreatureDamageTest, DropsAreRolledInOrderAndTheFirstThatPassesEndsTheRoll) {
  // [A 50 %, B 100 %]: A on a roll below 5000, else B; never both.
  int sawA = 0, sawB = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    auto* m = Monster({{QmDiaoType::wp, "灵石", 5000, 2}, {QmDiaoType::wp, "空间钥匙", 10000, 1}});
    m->SetRandom(std::make_shared<engine::RandomSource>(seed));
    // A second generator with the same seed foretells the creature's roll. This holds only while
    // the drop roll is the first number DeadPro draws and uses the same range.
    engine::RandomSource replay(seed);
    // Chances are in ten-thousandths: a roll of 4999 gives the first entry, 5000 goes on to the
    // second.
    const bool expectA = replay.Range(0, 10000) < 5000;
    const size_t bagBefore = pd->wupingArray.size();
    outlets->toasts.clear();
    m->qmUseZbGwInfo->curHp = 0;
    m->DeadPro();
    ASSERT_FALSE(outlets->toasts.empty());
    // The drop's toast comes before the one for the stones, hence front().
    EXPECT_EQ(outlets->toasts.front(), expectA ? "获得物品灵石 x2" : "获得物品空间钥匙 x1") << seed;
    EXPECT_GE(pd->wupingArray.size(), bagBefore);
    (expectA ? sawA : sawB)++;
    Frames(1);
  }
  // Both outcomes must occur among the 24 seeds, or the loop would have tested one branch alone.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);

  // Chance 0 never pays; an entry of another kind ends the roll unpaid.
  auto* never = Monster({{QmDiaoType::wp, "灵石", 0, 1}});
  outlets->toasts.clear();
  never->qmUseZbGwInfo->curHp = 0;
  never->DeadPro();
  // The toast for the stones is the only one. The lowest roll is 0, and 0 is not below a chance of
  // 0.
  EXPECT_EQ(outlets->toasts, std::vector<std::string>{"获得灵石10"});
  // The second entry would be certain to pay if it were reached; the first, of kind none, stops
  // the roll before it.
  auto* odd = Monster({{QmDiaoType::none, "灵石", 10000, 1}, {QmDiaoType::wp, "灵石", 10000, 1}});
  outlets->toasts.clear();
  odd->qmUseZbGwInfo->curHp = 0;
  odd->DeadPro();
  EXPECT_EQ(outlets->toasts, std::vector<std::string>{"获得灵石10"});
}

TEST_F(CreatureDamageTest, FullBagsRefuseEquipmentAndBeastsAndAKnownSkillIsNotLearntAgain) {
  struct Case {
    QmDiaoLuo drop;
    std::function<void()> fill;
    std::string toast;
  };
  // The order matters, because all cases share one player record. The last one finds the skill
  // known only because the case before it has just taught it.
  std::vector<Case> cases = {
      {{QmDiaoType::zb, "新手甲", 10000, 1}, [] {}, "获得装备新手甲"},
      {{QmDiaoType::zb, "新手甲", 10000, 1},
       [this] { pd->zhuangBeiArray.resize(60, std::make_shared<qmgame::QmZbInfo>()); }, "装备已满"},
      {{QmDiaoType::ls, "小红龙", 10000, 1}, [this] { pd->lingShouArray.clear(); }, "获得灵兽小红龙"},
      {{QmDiaoType::ls, "小红龙", 10000, 1}, [this] { pd->lingShouArray.resize(24, std::make_shared<QmGwInfo>()); },
       "灵兽已满"},
      {{QmDiaoType::skill, "毒球术", 10000, 1}, [] {}, "获得技能毒球术"},
      {{QmDiaoType::skill, "毒球术", 10000, 1}, [] {}, "已有技能"},
  };
  for (auto& c : cases) {
    // Runs just before the kill and sets the bag to its limit, 60 pieces of equipment or 24
    // beasts, or empties it. The fillers all point to one blank record, which is enough as their
    // number is what counts.
    c.fill();
    auto* m = Monster({c.drop});
    outlets->toasts.clear();
    m->qmUseZbGwInfo->curHp = 0;
    m->DeadPro();
    ASSERT_FALSE(outlets->toasts.empty());
    EXPECT_EQ(outlets->toasts.front(), c.toast);
    Frames(1);
  }
}

TEST_F(CreatureDamageTest, ADodgedHitMarksTheEnemyButDealsNothing) {
  auto* m = Monster({});
  qmgame::QmSkillInfo bolt;
  // A single-target skill, because an area skill cannot be dodged.
  bolt.skillType = qmgame::QmSkillType::one;
  bolt.attackAdd = 100;
  // Changes a copy, so the shared attacker keeps its accuracy.
  QmGwInfo blind = attacker;
  blind.mingzhongHit = -1000;  // always dodged
  const int32_t hp = m->qmUseZbGwInfo->curHp;
  m->Damage(blind, bolt, nullptr);
  EXPECT_EQ(m->qmUseZbGwInfo->curHp, hp);
  // The flag and the current enemy are set although the hit missed: being aimed at is enough to
  // provoke.
  EXPECT_TRUE(m->isttAttack);
  EXPECT_EQ(qmgame::GlobalData::GetInstance().curAttackCreatureMinds.get(), m);
  EXPECT_FALSE(m->deathHandled());
}

TEST_F(CreatureDamageTest, BurnAndPoisonOfFivePerSecondDealTenAndABurnKillPaysLikeAHit) {
  auto* m = Monster({});
  auto& c = *m->qmUseZbGwInfo;
  // Burn and poison take 10 each, so 35 falls to 15 on the first tick and below zero on the
  // second.
  c.hp = c.curHp = 35;
  c.fireAttack = 5;
  c.poisonAttack = 5;
  m->badges()->showFire(1.5f);
  m->badges()->showDu(1.5f);
  EXPECT_EQ(c.isFire, 1);
  EXPECT_EQ(c.isPoison, 1);
  // With the timer gone, the ticks called by hand are the only ones.
  m->timerManager->RemoveTimer("SecondTickPro");
  m->SecondTickPro("SecondTickPro");
  EXPECT_EQ(c.curHp, 15);
  EXPECT_TRUE(m->isttAttack);
  const int32_t before = pd->getLinShi();
  m->SecondTickPro("SecondTickPro");
  EXPECT_TRUE(m->deathHandled());
  EXPECT_EQ(pd->getLinShi(), before + 10 * c.level);
  EXPECT_EQ(outlets->xiuwei.size(), 1u);
}

TEST_F(CreatureDamageTest, BadgesSetTheFlagsForTheirTimeAndARepeatRestartsIt) {
  auto* m = Monster({});
  auto* badges = m->badges();
  auto& c = *m->qmUseZbGwInfo;
  Frames(1);
  EXPECT_FALSE(badges->isShown(qmgame::BadgeIcons::Kind::bing));
  // The template's icons wait until their status first shows, then only
  // that one is made.
  engine::Transform* icons = badges->transform();
  EXPECT_EQ(icons->childCount(), 0);
  badges->showBing(3);
  ASSERT_EQ(icons->childCount(), 1);
  EXPECT_EQ(icons->GetChild(0)->gameObject()->name(), "bing");
  EXPECT_TRUE(icons->GetChild(0)->gameObject()->activeInHierarchy());
  Seconds(1);
  badges->showBing(3);  // restarts: chilled 4 s in all
  // The second call came at 1 s and lasts to 4 s. At 3.9 s the flag must still hold, where the
  // first call alone would have ended at 3 s; at 4.1 s it must be gone.
  Seconds(2.9f);
  EXPECT_EQ(c.isBing, 1);
  EXPECT_TRUE(badges->isShown(qmgame::BadgeIcons::Kind::bing));
  Seconds(0.2f);
  EXPECT_EQ(c.isBing, 0);
  EXPECT_FALSE(badges->isShown(qmgame::BadgeIcons::Kind::bing));

  badges->showLevelUp();
  Seconds(0.5f);
  badges->showLevelUp();  // not restarted: hides 1 s after the first
  // 1.1 s after the first call. Had the second one restarted it, it would show until 1.5 s.
  Seconds(0.6f);
  EXPECT_FALSE(badges->isLevelUpShown());
}

// Runs its action once, in the Update of the next frame (as a hit lands).
struct InUpdate : engine::Behaviour {
  std::function<void()> action;
  void Update() override {
    // The action is taken out before it is called, so later frames find nothing to run.
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

// The badges wait as a lazy part of the template: a status in the middle of
// a frame makes them, binds them to the combat record and shows its icon,
// which stays up for its time.
TEST_F(CreatureDamageTest, BadgesMadeByAHitInTheMiddleOfAFrameKeepTheirIconAndFlag) {
  auto* m = Monster({});
  Frames(2);
  // peek looks without creating, whereas badges() makes the view on first use. Calling badges()
  // here would spoil the check.
  EXPECT_FALSE(m->qmLizhiStateView.peek()) << "no badges before a status shows";
  m->gameObject()->AddComponent<InUpdate>()->action = [m] { m->badges()->showDu(1); };
  Frames(1);
  qmgame::QmLizhiStateView* badges = m->qmLizhiStateView.peek();
  ASSERT_TRUE(badges);
  // Both must point to the same record, or the flag would be set on one that the creature does not
  // read.
  EXPECT_EQ(badges->qmGwInfo, m->qmUseZbGwInfo);
  // Two further frames pass so that the new view's first updates get their chance to hide the
  // icon, which they must not do.
  Frames(2);
  EXPECT_TRUE(badges->isShown(qmgame::BadgeIcons::Kind::du));
  EXPECT_EQ(m->qmUseZbGwInfo->isPoison, 1);
  Seconds(1);
  EXPECT_FALSE(badges->isShown(qmgame::BadgeIcons::Kind::du));
  EXPECT_EQ(m->qmUseZbGwInfo->isPoison, 0);
}

TEST_F(CreatureDamageTest, ChilledMonsterChasesAtTwo) {
  auto* m = Monster({});
  Seconds(2.1f);
  ASSERT_TRUE(m->gwfollowState);
  m->badges()->showBing(2);
  // The chill lasts 2 s: 1.05 s falls inside it, and 3.05 s is a full second past its end, time
  // enough for the speed to return to 5.
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(m->gwfollowState->movementSpeed, 2);
  Seconds(2);
  EXPECT_FLOAT_EQ(m->gwfollowState->movementSpeed, 5);
}

TEST_F(CreatureDamageTest, PlayerBadgesHideAllOnRespawnLeavingOtherTimersAlone) {
  auto* host = engine::GameObject::Create("PlayerBadges");
  host->AddComponent<qmgame::TimerManager>();
  auto* icon = engine::GameObject::Create("daZuo");
  icon->transform()->SetParent(host->transform());
  auto* view = host->AddComponent<qmgame::QmPlayerLizhiStateView>();
  view->daZuo = icon;
  Frames(1);
  view->showDaZuo();
  view->showFire(5);
  EXPECT_TRUE(view->isDaZuoShown());
  view->hideAllState();
  EXPECT_FALSE(view->isDaZuoShown());
  // No timer may be left, or the fire's would still run out after the respawn.
  EXPECT_TRUE(view->timerManager->timers().empty());
}

class ArenaTest : public CreatureDamageTest {
 protected:
  // The scene name is set last, after the base set-up has prepared outlets.
  void SetUp() override {
    CreatureDamageTest::SetUp();
    outlets->scene = "mapKunlun";
  }
};

TEST_F(ArenaTest, TheLastOpponentsDeathWinsOnceAndItsBeastWinsNothing) {
  auto* a = Monster({}, "玩家甲", {0, 0, 0});
  auto* beast = Monster({}, "小红龙", {3, 0, 0});
  auto* b = Monster({}, "玩家乙", {6, 0, 0});
  beast->Damage(attacker, area, nullptr);
  EXPECT_EQ(outlets->arenaWins, 0);
  // Puts the boundary to the test: at 1 hp this opponent still counts as standing and holds back
  // the win when the first one dies.
  b->qmUseZbGwInfo->curHp = 1;  // one hit point is alive
  a->Damage(attacker, area, nullptr);
  EXPECT_EQ(outlets->arenaWins, 0);
  // The first opponent is dead but not yet removed, so its mere presence must not count as
  // standing.
  b->Damage(attacker, area, nullptr);  // dies in the same frame as a
  EXPECT_EQ(outlets->arenaWins, 1);
  EXPECT_EQ(outlets->bigToasts, std::vector<std::string>{"挑战成功"});
}

// An opponent still standing strictly within 100 of the one that dies holds
// the win back; one farther off is not in this fight.
TEST_F(ArenaTest, AnOpponentHoldsTheWinBackOnlyWithinAHundred) {
  for (const float d : {99.5f, 100.5f}) {
    auto* a = Monster({}, "玩家甲", {0, 0, 0});
    auto* b = Monster({}, "玩家乙", {d, 0, 0});
    // The count carries over from the first distance to the second, so the difference is compared.
    const int before = outlets->arenaWins;
    a->qmUseZbGwInfo->curHp = 0;
    a->DeadPro();
    EXPECT_EQ(outlets->arenaWins - before, d < 100 ? 0 : 1) << d;
    engine::DestroyImmediate(Go(b));
    // A fight is won only once; beginning anew lets the next distance be judged by itself. The
    // survivor is destroyed first so that it does not stand in the next round.
    qmgame::ArenaFight::Current().Begin();
  }
}

TEST_F(ArenaTest, TwoOpponentsDyingTogetherWinOnce) {
  auto* a = Monster({}, "玩家甲", {0, 0, 0});
  auto* b = Monster({}, "玩家乙", {6, 0, 0});
  a->qmUseZbGwInfo->curHp = 0;
  b->qmUseZbGwInfo->curHp = 0;  // both hit by one area pulse before either checks
  // Nobody is left standing at either check, so each death would qualify as the last; the second
  // must find the win already given.
  a->DeadPro();
  b->DeadPro();
  EXPECT_EQ(outlets->arenaWins, 1);
}

class TribulationTest : public CreatureDamageTest {
 protected:
  void SetUp() override {
    CreatureDamageTest::SetUp();
    outlets->scene = "mapDujie";
  }
};

TEST_F(TribulationTest, TheEnvoysDeathRaisesOneSmallRankOrFillsTheBarAtTheTop) {
  auto& p = *pd->playerInfo;
  // The ninth small rank of big rank 3 is level 27. One step up carries over: the small rank
  // returns to 1, the big rank becomes 4 and the level 28.
  p.bLevel = 3;
  p.sLevel = 9;
  p.level = 27;
  // Kept from before the kill, since p refers to the live record that the rank-up changes.
  const int32_t hp = p.hp, atk = p.attack, pts = p.allShuxing;
  auto* envoy = Spawn(Row("渡劫使者"), {0, 0, 0});
  envoy->Damage(attacker, area, nullptr);
  EXPECT_EQ(outlets->bigToasts.front(), "渡劫成功");
  EXPECT_EQ(p.sLevel, 1);
  EXPECT_EQ(p.bLevel, 4);
  EXPECT_EQ(p.level, 28);
  EXPECT_EQ(p.hp, hp + p.hpAdd);
  EXPECT_EQ(p.curHp, p.hp);
  EXPECT_EQ(p.attack, atk + p.attackAdd);
  EXPECT_EQ(p.allShuxing, pts + 4);
  EXPECT_EQ(p.curXiuwei, 0);
  EXPECT_EQ(outlets->rankUps, 1);

  // At big rank 18 there is no further step. The bar starts at 5 so that filling it shows, and the
  // count of rank-ups stays at the one from before.
  p.bLevel = 18;
  p.curXiuwei = 5;
  auto* top = Spawn(Row("渡劫使者"), {4, 0, 0});
  top->Damage(attacker, area, nullptr);
  EXPECT_EQ(p.bLevel, 18);
  EXPECT_EQ(p.curXiuwei, p.jinjieXiuwei);
  EXPECT_EQ(outlets->rankUps, 1);
}

TEST_F(CreatureDamageTest, TheBeastVanishesWhenItDiesAndAnswersItsAttacker) {
  auto* monster = Monster({});
  auto* beast = Spawn(Row("小红龙"), {3, 0, 0}, AiType::lingshou);
  engine::Ref<engine::GameObject> go = beast->gameObject();
  // With a beast as the victim, the attacker passed here becomes the current enemy, so that the
  // beast's side strikes back. In the dodge test it was the monster hit.
  beast->Damage(attacker, area, monster);
  EXPECT_EQ(qmgame::GlobalData::GetInstance().curAttackCreatureMinds.get(), monster);
  // A beast's death brings the player no cultivation.
  EXPECT_TRUE(outlets->xiuwei.empty());
  Frames(1);
  EXPECT_FALSE(go);
}

}  // namespace
}  // namespace creaturetest
