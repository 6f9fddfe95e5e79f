// Forging as tables: the cost of each level, the refusals in their order
// (the costs before the level), a damaged level clamped, counts compared in
// 64 bits, and what a success takes and raises.
#include "world/rules/ForgeRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "foundation/QmAes.h"
#include "gamedata/PlayerData.h"

namespace qmgame::rules {
namespace {

// The cost is 1000 stones and 1 iron, doubled once per level, with the level first held to 0..10.
// Level 9 gives 1000 x 512 = 512000 stones; -5 is priced as 0, and 40 and INT32_MAX as 10.
TEST(ForgeRules, EachLevelCostsTwiceTheOneBeforeAndADamagedLevelIsClamped) {
  struct Case {
    int32_t level;
    uint32_t stones, iron;
    const char* line;
  };
  const Case cases[] = {
      {0, 1000, 1, "消耗1000灵石1寒铁"},      {1, 2000, 2, "消耗2000灵石2寒铁"},
      {9, 512000, 512, "消耗512000灵石512寒铁"}, {10, 1024000, 1024, "消耗1024000灵石1024寒铁"},
      {-5, 1000, 1, "消耗1000灵石1寒铁"},     {INT32_MAX, 1024000, 1024, "消耗1024000灵石1024寒铁"},
      {40, 1024000, 1024, "消耗1024000灵石1024寒铁"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const ForgeCost cost = forgeCost(c.level);
    EXPECT_EQ(cost.lingshi, c.stones);
    EXPECT_EQ(cost.hantie, c.iron);
    EXPECT_EQ(costLine(cost), c.line);
  }
  // From level 0 to 10 the iron adds up to 1 + 2 + 4 + ... + 512 = 1023, and the stones to 1000
  // times that. This catches a wrong level between the rows above.
  uint64_t stones = 0, iron = 0;
  for (int l = 0; l < 10; ++l) stones += forgeCost(l).lingshi, iron += forgeCost(l).hantie;
  EXPECT_EQ(stones, 1000u * 1023u);
  EXPECT_EQ(iron, 1023u);
}

struct Stock {
  int32_t level;
  int64_t stones;   // below 0: a damaged balance text
  int32_t iron;     // below 0: a negative (damaged) stock; INT32_MIN: no entry
  // True by default, so only the row about a missing piece has to spell it out.
  bool inBag = true;
};

// The piece is returned beside the character because a test needs it even when it was never put
// into the bag.
struct Forged {
  std::shared_ptr<PlayerData> pd;
  std::shared_ptr<QmZbInfo> piece;
};

// The herb always goes in before the iron, so the iron has to be found by name: code that took the
// first entry would see 99 and never run short.
Forged Make(const Stock& s) {
  Forged f{std::make_shared<PlayerData>(), std::make_shared<QmZbInfo>()};
  f.piece->uid = "p";
  f.piece->level = s.level;
  if (s.inBag) f.pd->zhuangBeiArray = {f.piece};
  // A negative amount selects a text that can't be read as a balance; it isn't encrypted as a
  // negative number.
  f.pd->allLingshi = s.stones < 0 ? "broken" : QmAes::Encrypt(std::to_string(s.stones));
  auto herb = std::make_shared<QmWpInfo>();
  herb->name = "千金藤";
  herb->count = 99;
  f.pd->wupingArray.push_back(herb);
  if (s.iron != INT32_MIN) {
    auto iron = std::make_shared<QmWpInfo>();
    iron->name = "寒铁";
    iron->count = s.iron;
    f.pd->wupingArray.push_back(iron);
  }
  return f;
}

TEST(ForgeRules, RefusalsComeInOrderAndNothingIsTaken) {
  struct Case {
    const char* what;
    Stock s;
    const char* msg;
  };
  // Level 3 costs 8000 stones and 8 iron. With 7999 stones and no iron both are short and the
  // stones are named; with 8000 and 7 only the iron is. At level 10 the cost is still checked
  // first, so 1000000 stones against 1024000 reads as too few, not as the maximum.
  const Case cases[] = {
      {"level 3 with 7999 stones, no iron either", {3, 7999, INT32_MIN}, "灵石不足"},
      {"level 3 with 7 iron", {3, 8000, 7}, "寒铁不足"},
      {"no iron at all", {0, 1000, INT32_MIN}, "寒铁不足"},
      {"a negative iron count is not plenty", {0, 1000, -1}, "寒铁不足"},
      {"level 10, rich: the maximum", {10, 2000000, 2000}, "已是最大等级"},
      {"level 10 short of its shown cost", {10, 1000000, 2000}, "灵石不足"},
      {"a damaged huge level", {INT32_MAX, 2000000, 2000}, "已是最大等级"},
      {"a damaged balance", {0, -1, 5}, "灵石数据损坏"},
      {"a piece no longer in the bag", {0, 1000, 5, false}, "装备不在背包中"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = Make(c.s);
    const std::string stored = f.pd->allLingshi;
    const auto items = f.pd->wupingArray.size();
    // The cost is passed in, worked out from the piece's level as stored, even a damaged one;
    // forgeCost does the clamping.
    const auto out = checkForge(*f.pd, f.piece, forgeCost(f.piece->level));
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.msg, c.msg);
    EXPECT_EQ(f.pd->allLingshi, stored);
    EXPECT_EQ(f.pd->wupingArray.size(), items);
    // The level is compared with the raw input, so a refused check must not repair a damaged level
    // either.
    EXPECT_EQ(f.piece->level, c.s.level);
  }
}

TEST(ForgeRules, ASuccessPaysTakesTheIronAndRaisesTheLevel) {
  struct Case {
    const char* what;
    Stock s;
    int32_t stonesLeft, ironLeft;  // ironLeft -1: its entry gone
    int32_t level;
  };
  // At level 9 the cost is 512000 stones and 512 iron: 600000 leaves 88000 and 600 leaves 88. At
  // level -5 the cost is that of level 0, and the new level is 1, not -4.
  const Case cases[] = {
      {"exactly enough at level 0", {0, 1000, 1}, 0, -1, 1},
      {"level 9 to the maximum", {9, 600000, 600}, 88000, 88, 10},
      {"a damaged negative level forges from 0", {-5, 1000, 3}, 0, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = Make(c.s);
    const auto out = checkForge(*f.pd, f.piece, forgeCost(f.piece->level));
    ASSERT_TRUE(out.ok) << out.msg;
    applyForge(*f.pd, *f.piece, out);
    EXPECT_EQ(f.pd->getLinShi(), c.stonesLeft);
    // A missing entry reads as a stock of 0, the same as an entry with count 0. The size check
    // below tells the two apart: using up the last iron must remove its entry.
    EXPECT_EQ(coldIronStock(*f.pd), c.ironLeft < 0 ? 0 : c.ironLeft);
    EXPECT_EQ(f.pd->wupingArray.size(), c.ironLeft < 0 ? 1u : 2u);
    EXPECT_EQ(f.pd->wupingArray.front()->name, "千金藤") << "other items stay";
    EXPECT_EQ(f.piece->level, c.level);
  }
}

TEST(ForgeRules, OnlyTheFirstColdIronCounts) {
  // Level 2 costs 4000 stones and 4 iron. The stones are enough, and the two iron entries together
  // hold 51, but only the first one's 1 is counted, so the forge is refused.
  auto f = Make({2, 4000, 1});
  auto more = std::make_shared<QmWpInfo>();
  more->name = "寒铁";
  more->count = 50;
  f.pd->wupingArray.push_back(more);
  EXPECT_EQ(coldIronStock(*f.pd), 1);
  EXPECT_EQ(checkForge(*f.pd, f.piece, forgeCost(2)).msg, "寒铁不足");
}

}  // namespace
}  // namespace qmgame::rules
