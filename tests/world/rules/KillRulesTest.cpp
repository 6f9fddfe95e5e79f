// What a monster's death pays: the drop roll, the arena win, the
// tribulation, spirit stones and cultivation, worked out without changing the
// character and then applied.
#include "world/rules/KillRules.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "foundation/QmAes.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"

namespace qmgame::rules {
namespace {

// The character already knows one skill, which the "known skill" drop relies on. The balance keeps
// its default, so tests that pay stones read it first instead of assuming an amount.
std::shared_ptr<PlayerData> Character() {
  auto pd = std::make_shared<PlayerData>();
  pd->playerInfo = std::make_shared<QmGwInfo>();
  pd->AddSkillToArray(QmSkillInfoArray::GetInstance().getSkillInfo("火球术")->id);
  return pd;
}

// With the defaults a kill is worth 5 x 100 = 500 cultivation and 50 stones. The name is that of
// an ordinary monster; tests for the arena or the tribulation replace it.
QmGwInfo Monster(std::vector<QmDiaoLuo> drops, int32_t level = 5, int32_t xiuwei = 100) {
  QmGwInfo m;
  m.name = "小骷髅";
  m.level = level;
  m.xiuwei = xiuwei;
  m.diaoLuoList = std::move(drops);
  return m;
}

TEST(KillRules, TheFirstDropWhoseRollPassesPaysAndEndsTheRoll) {
  struct Case {
    const char* what;
    std::vector<QmDiaoLuo> drops;
    int fill;  // pieces and beasts already owned
    // The index of the entry that ended the roll, or -1 if no entry passed. An entry that passes
    // but can't be paid still reports its index, with an empty result.
    int entry;
    GrantResult result;
    const char* toast;
  };
  // Chances are counted out of 10000 and these rows use only 0 and 10000, so the expected entry
  // doesn't depend on the seed. Where an unpayable entry comes first, a sure one follows it to
  // show that the roll doesn't go on.
  const Case cases[] = {
      {"no drops", {}, 0, -1, GrantResult::empty, ""},
      {"a chance of 0 never pays", {{QmDiaoType::wp, "灵石", 0, 1}}, 0, -1, GrantResult::empty, ""},
      {"the later entry pays while the earlier fails",
       {{QmDiaoType::wp, "灵石", 0, 1}, {QmDiaoType::wp, "空间钥匙", 10000, 1}}, 0, 1, GrantResult::granted,
       "获得物品空间钥匙 x1"},
      {"an entry of no kind ends the roll unpaid",
       {{QmDiaoType::none, "灵石", 10000, 1}, {QmDiaoType::wp, "灵石", 10000, 1}}, 0, 0, GrantResult::empty, ""},
      {"a name without a row ends the roll unpaid",
       {{QmDiaoType::wp, "无此物", 10000, 1}, {QmDiaoType::wp, "灵石", 10000, 1}}, 0, 0, GrantResult::empty, ""},
      {"potion", {{QmDiaoType::yp, "地黄丸", 10000, 2}}, 0, 0, GrantResult::granted, "获得丹药地黄丸 x2"},
      {"equipment", {{QmDiaoType::zb, "新手甲", 10000, 1}}, 0, 0, GrantResult::granted, "获得装备新手甲"},
      {"equipment into a full bag", {{QmDiaoType::zb, "新手甲", 10000, 1}}, 60, 0, GrantResult::bagFull, "装备已满"},
      {"a new skill", {{QmDiaoType::skill, "毒球术", 10000, 1}}, 0, 0, GrantResult::granted, "获得技能毒球术"},
      {"a known skill", {{QmDiaoType::skill, "火球术", 10000, 1}}, 0, 0, GrantResult::known, "已有技能"},
      {"a beast", {{QmDiaoType::ls, "小红龙", 10000, 1}}, 0, 0, GrantResult::granted, "获得灵兽小红龙"},
      {"a beast into a full pen", {{QmDiaoType::ls, "小红龙", 10000, 1}}, 24, 0, GrantResult::bagFull, "灵兽已满"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character();
    for (int i = 0; i < c.fill; ++i) {
      pd->zhuangBeiArray.push_back(std::make_shared<QmZbInfo>());
      // Beasts stop at 24 while pieces go on to 60. Each row drops one kind only, so the other bag
      // being full as well doesn't matter.
      if (i < 24) pd->lingShouArray.push_back(std::make_shared<QmGwInfo>());
    }
    const auto before = std::make_tuple(pd->zhuangBeiArray.size(), pd->lingShouArray.size(), pd->skillArray.size(),
                                        pd->yaopingArray.size(), pd->wupingArray.size());
    engine::RandomSource rng(9);
    const QmGwInfo monster = Monster(c.drops);
    // The braces hold the monster, the map name, the arena rivals and whether the arena was
    // already won. An empty map name keeps the arena and tribulation rules out of this test.
    const KillOutcome out = resolveKill({&monster, "", {}, false}, pd.get(), BagCaps{}, rng);
    EXPECT_EQ(out.drop.entry, c.entry);
    EXPECT_EQ(out.drop.result, c.result);
    EXPECT_EQ(out.drop.toast, c.toast);
    const auto unchanged = std::make_tuple(pd->zhuangBeiArray.size(), pd->lingShouArray.size(),
                                           pd->skillArray.size(), pd->yaopingArray.size(), pd->wupingArray.size());
    EXPECT_EQ(unchanged, before) << "resolving changes nothing";
    // Applied for the refused rows too: a full bag or a known skill must add nothing here.
    applyKill(out, *pd, BagCaps{});
    // Records are counted, not amounts: two potions in one drop are a single new record, so a
    // granted drop adds exactly 1 whatever its count.
    const size_t added = (pd->zhuangBeiArray.size() - std::get<0>(before)) +
                         (pd->lingShouArray.size() - std::get<1>(before)) +
                         (pd->skillArray.size() - std::get<2>(before)) +
                         (pd->yaopingArray.size() - std::get<3>(before)) + (pd->wupingArray.size() - std::get<4>(before));
    EXPECT_EQ(added, c.result == GrantResult::granted ? 1u : 0u);
  }
}

TEST(KillRules, DropsAreRolledInOrderFromTheGivenStream) {
  // [A 50 %, B 100 %]: A on a first roll below 5000, else B; never both.
  const QmGwInfo monster =
      Monster({{QmDiaoType::wp, "灵石", 5000, 2}, {QmDiaoType::wp, "空间钥匙", 10000, 1}});
  int sawA = 0, sawB = 0;
  for (uint32_t seed = 1; seed <= 24; ++seed) {
    auto pd = Character();
    // Both streams start from the same seed, so replay's first draw is the number rollDrops gets
    // for entry 0. An extra draw before that roll would break the match.
    engine::RandomSource rng(seed), replay(seed);
    // The comparison is strict: a roll of 4999 passes a chance of 5000 and a roll of 5000 fails
    // it.
    const bool expectA = replay.Range(0, 10000) < 5000;
    const DropOutcome out = rollDrops(monster, *pd, BagCaps{}, rng);
    EXPECT_EQ(out.entry, expectA ? 0 : 1) << seed;
    EXPECT_EQ(out.toast, expectA ? "获得物品灵石 x2" : "获得物品空间钥匙 x1");
    (expectA ? sawA : sawB)++;
  }
  // Both outcomes must turn up among the 24 seeds; otherwise the loop would have tested only one
  // branch.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
}

TEST(KillRules, TheArenaIsWonWhenNoOtherOpponentNearByStillStands) {
  struct Case {
    const char* what;
    // Each rival is a name, its hit points and whether its death was already handled. Either 0 hit
    // points or the handled flag is enough to count as fallen.
    std::vector<ArenaRival> rivals;
    bool alreadyWon;
    bool won;
  };
  const Case cases[] = {
      {"alone", {}, false, true},
      {"an opponent with 1 hit point stands", {{"玩家乙", 1, false}}, false, false},
      {"an opponent at 0 has fallen", {{"玩家乙", 0, false}}, false, true},
      {"an opponent whose death was handled", {{"玩家乙", 500, true}}, false, true},
      {"the opponent's beast does not count", {{"小红龙", 900, false}}, false, true},
      {"a monster of the same name does not count", {{"玩家甲", 900, false}}, false, true},
      {"one standing among fallen ones", {{"玩家乙", 0, true}, {"小红龙", 9, false}, {"玩家丙", 7, false}}, false,
       false},
      {"the fight was won already", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rule is tested alone first, then through resolveKill, which adds the condition on the
    // map.
    EXPECT_EQ(arenaWin("玩家甲", c.rivals, c.alreadyWon), c.won);
    QmGwInfo m = Monster({});
    m.name = "玩家甲";
    engine::RandomSource rng(1);
    // No character is passed, so the arena result has to be worked out without one.
    EXPECT_EQ(resolveKill({&m, kArenaMap, c.rivals, c.alreadyWon}, nullptr, BagCaps{}, rng).arenaWin, c.won);
    // The same rivals on another map must give false in every row, including those the arena map
    // counts as won.
    EXPECT_FALSE(resolveKill({&m, "桃花峡谷", c.rivals, c.alreadyWon}, nullptr, BagCaps{}, rng).arenaWin)
        << "only on the arena map";
  }
}

TEST(KillRules, TheTribulationEnvoyRaisesOneSmallRankOrFillsTheBarAtTheTop) {
  struct Case {
    const char* map;
    const char* monster;
    int32_t bLevel, sLevel;
    Tribulation result;
    int32_t bAfter, sAfter;
  };
  // Small rank 9 carries over into the next big rank: 3/9 becomes 4/1, while 3/4 becomes 3/5. At
  // 18/5 there is no further rank and only the bar is filled. The last two rows each get one
  // condition wrong, the monster or the map.
  const Case cases[] = {
      {kTribulationMap, kTribulationEnvoy, 3, 9, Tribulation::rankUp, 4, 1},
      {kTribulationMap, kTribulationEnvoy, 3, 4, Tribulation::rankUp, 3, 5},
      {kTribulationMap, kTribulationEnvoy, 18, 5, Tribulation::fullBar, 18, 5},
      {kTribulationMap, "小骷髅", 3, 9, Tribulation::none, 3, 9},
      {kArenaMap, kTribulationEnvoy, 3, 9, Tribulation::none, 3, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " " + c.monster + " " + std::to_string(c.bLevel));
    auto pd = Character();
    // A reference into the character, so the values read after applyKill are the changed ones.
    QmGwInfo& p = *pd->playerInfo;
    p.bLevel = c.bLevel;
    p.sLevel = c.sLevel;
    // These starting values make each effect visible: a rank-up gives level 21, 1000 + 50 = 1050
    // hit points and an emptied bar, while the top rank sets the bar from 7 to 999.
    p.level = 20;
    p.hp = 1000;
    p.hpAdd = 50;
    p.curXiuwei = 7;
    p.jinjieXiuwei = 999;
    QmGwInfo m = Monster({});
    m.name = c.monster;
    engine::RandomSource rng(1);
    const KillOutcome out = resolveKill({&m, c.map, {}, false}, pd.get(), BagCaps{}, rng);
    EXPECT_EQ(out.tribulation, c.result);
    EXPECT_EQ(p.sLevel, c.sLevel) << "resolving changes nothing";
    applyKill(out, *pd, BagCaps{});
    EXPECT_EQ(p.bLevel, c.bAfter);
    EXPECT_EQ(p.sLevel, c.sAfter);
    switch (c.result) {
      case Tribulation::rankUp:
        EXPECT_EQ(p.level, 21);
        EXPECT_EQ(p.hp, 1050);
        EXPECT_EQ(p.curXiuwei, 0);
        break;
      case Tribulation::fullBar:
        EXPECT_EQ(p.curXiuwei, 999);
        EXPECT_EQ(p.level, 20);
        break;
      // The outcome also carries 500 cultivation from this kill, yet the bar stays at 7: applyKill
      // doesn't add out.xiuwei to curXiuwei.
      case Tribulation::none:
        EXPECT_EQ(p.curXiuwei, 7);
        break;
    }
  }
}

TEST(KillRules, StonesAndCultivationFollowTheLevel) {
  struct Case {
    int32_t level, xiuwei;
    int32_t stones;
    int64_t cultivation;
  };
  // Stones are 10 per level and cultivation is level times xiuwei: level 7 gives 70 and 7 x 800 =
  // 5600. For the highest level, ten times 2147483647 doesn't fit in 32 bits, so the stones stop
  // at that maximum while cultivation keeps its 64-bit product.
  const Case cases[] = {
      {7, 800, 70, 5600},
      {1, 500, 10, 500},
      {0, 500, 10, 500},  // a level below 1 pays as 1
      {-3, 500, 10, 500},
      {300000, 900000, 3000000, int64_t{300000} * 900000},  // in 64 bits
      {2147483647, 1, 2147483647, 2147483647},              // the stones saturate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto pd = Character();
    const int32_t before = pd->getLinShi();
    const QmGwInfo m = Monster({}, c.level, c.xiuwei);
    engine::RandomSource rng(1);
    const KillOutcome out = resolveKill({&m, "", {}, false}, pd.get(), BagCaps{}, rng);
    EXPECT_EQ(out.stones, c.stones);
    EXPECT_EQ(out.stonesToast(), "获得灵石" + std::to_string(c.stones));
    EXPECT_EQ(out.xiuwei, c.cultivation);
    EXPECT_TRUE(out.stonesPaid);
    applyKill(out, *pd, BagCaps{});
    // The expected balance is added in 64 bits and then capped, because paying the largest amount
    // onto any positive balance would overflow an int32_t.
    EXPECT_EQ(pd->getLinShi(), static_cast<int32_t>(std::min<int64_t>(int64_t{before} + c.stones, INT32_MAX)));
  }
}

TEST(KillRules, AnUnreadableBalancePaysNoStonesAndKeepsItsText) {
  auto pd = Character();
  pd->allLingshi = "not a cipher text";
  // The drop is certain and the cultivation is 4 x 10 = 40, so both can be seen to survive the
  // unreadable balance.
  const QmGwInfo m = Monster({{QmDiaoType::yp, "地黄丸", 10000, 1}}, 4, 10);
  engine::RandomSource rng(1);
  const KillOutcome out = resolveKill({&m, "", {}, false}, pd.get(), BagCaps{}, rng);
  EXPECT_FALSE(out.stonesPaid);
  EXPECT_EQ(out.xiuwei, 40) << "cultivation is paid all the same";
  applyKill(out, *pd, BagCaps{});
  EXPECT_EQ(pd->allLingshi, "not a cipher text");
  EXPECT_EQ(pd->yaopingArray.size(), 1u) << "the drop is paid all the same";
}

TEST(KillRules, WithoutACharacterOnlyCultivationIsWorkedOut) {
  const QmGwInfo m = Monster({{QmDiaoType::yp, "地黄丸", 10000, 1}}, 4, 10);
  // The second stream is never handed to resolveKill. If both give the same number afterwards, the
  // kill drew nothing, even though the monster has a certain drop.
  engine::RandomSource rng(1), untouched(1);
  const KillOutcome out = resolveKill({&m, kTribulationMap, {}, false}, nullptr, BagCaps{}, rng);
  EXPECT_EQ(out.drop.entry, -1);
  EXPECT_FALSE(out.stonesPaid);
  EXPECT_EQ(out.tribulation, Tribulation::none);
  EXPECT_EQ(out.xiuwei, 40);
  EXPECT_EQ(rng.Range(0, 1000000), untouched.Range(0, 1000000)) << "no roll drawn";
}

}  // namespace
}  // namespace qmgame::rules
