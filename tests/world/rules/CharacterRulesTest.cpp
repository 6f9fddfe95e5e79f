// Attribute points, their reset and the race change as rules over records:
// which plans are refused, that placing takes only the points placed, the
// 32-bit wrap, and the race change's order of refusals, price and effects.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/QmAes.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "world/rules/CharacterRules.h"

namespace {

using qmgame::PlayerData;
using qmgame::QmGwInfo;
namespace rules = qmgame::rules;

// The Add fields are the gain per point, and the totals are ten times those gains, for example hp
// 200 = 20 x 10.
QmGwInfo Sheet(int32_t points) {
  QmGwInfo s;
  s.hpAdd = 20;
  s.mpAdd = 10;
  s.attackAdd = 5;
  s.defendAdd = 3;
  s.hp = 200;
  s.mp = 100;
  s.attack = 50;
  s.defend = 30;
  s.allShuxing = points;
  return s;
}

// The counts are in the order hp, mp, attack, defend.
rules::PointPlan Plan(int32_t a, int32_t b, int32_t c, int32_t d) {
  rules::PointPlan p;
  p.add = {a, b, c, d};
  return p;
}

// Each refusal has its own cause. 2 + 2 + 1 = 5 exceeds the 4 stored; -1 + 2 = 1 would fit into 4,
// so the negative count itself is refused; 1000 fits into 5000, so the limit of 999 per stat
// decides. With -4 stored even an empty plan fails.
TEST(CharacterRulesTest, PointPlansAreCheckedAgainstTheStoredPoints) {
  struct Case {
    const char* what;
    int32_t stored;
    rules::PointPlan plan;
    bool ok;
  };
  const Case cases[] = {
      {"nothing pending", 0, Plan(0, 0, 0, 0), true},
      {"all points, spread", 4, Plan(1, 1, 1, 1), true},
      {"one more than stored in total", 4, Plan(2, 2, 1, 0), false},
      {"a negative count", 4, Plan(-1, 2, 0, 0), false},
      {"999 on one stat", 999, Plan(999, 0, 0, 0), true},
      {"1000 on one stat", 5000, Plan(1000, 0, 0, 0), false},
      {"points stored below zero", -4, Plan(0, 0, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rules::checkPoints(Sheet(c.stored), c.plan), c.ok);
  }
}

TEST(CharacterRulesTest, PlacingTakesOnlyThePointsPlacedAndRaisesEachStatByItsGain) {
  QmGwInfo s = Sheet(10);
  // Each stat rises by count times gain: hp 200 + 2 x 20 = 240, mp 100 + 1 x 10 = 110, attack 50 +
  // 3 x 5 = 65, and defend stays at 30.
  rules::applyPoints(s, Plan(2, 1, 3, 0));
  EXPECT_EQ(s.hp, 240);
  EXPECT_EQ(s.mp, 110);
  EXPECT_EQ(s.attack, 65);
  EXPECT_EQ(s.defend, 30);
  EXPECT_EQ(s.allShuxing, 4) << "10 stored - 6 placed, whatever the panel counted when it opened";

  QmGwInfo big = Sheet(1);
  big.hp = 2147483600;
  rules::applyPoints(big, Plan(1, 0, 0, 0));
  EXPECT_EQ(big.hp, static_cast<int32_t>(2147483620u)) << "32-bit wrap";

  // Stat numbers outside the range give null, so a caller has to test the pointer before using it.
  EXPECT_EQ(rules::statOf(s, 0), nullptr);
  EXPECT_EQ(rules::statOf(s, 5), nullptr);
  EXPECT_EQ(rules::gainOf(s, 5), nullptr);
}

TEST(CharacterRulesTest, ResetPlacesEveryStatAsGainTimesLevel) {
  QmGwInfo s = Sheet(0);
  s.level = 10;
  rules::applyPointReset(s);
  EXPECT_EQ(s.hp, 200);
  EXPECT_EQ(s.mp, 100);
  EXPECT_EQ(s.attack, 50);
  EXPECT_EQ(s.defend, 30);
  // The free points are set anew from the level, 4 for each level after the first: 4 x (10 - 1) =
  // 36.
  EXPECT_EQ(s.allShuxing, 36);
}

class RaceChangeRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pd.xiuType = 1;
    pd.name = "青云";
    pd.zhuanzhiCount = 10;
    pd.playerInfo = std::make_shared<QmGwInfo>(Sheet(0));
    pd.playerInfo->level = 12;
    pd.playerInfo->bLevel = 2;
    pd.playerInfo->sLevel = 3;
    pd.playerInfo->zhuanShengLevel = 1;
    pd.playerInfo->wxjing = 77;
    Gold(300);
    // The template differs from the player's sheet in its gains and its wxjing, so the results
    // show which of the two was used.
    race2 = Sheet(0);
    race2.hpAdd = 30;
    race2.mpAdd = 8;
    race2.attackAdd = 6;
    race2.defendAdd = 4;
    race2.wxjing = 5;
    race2.jinjieXiuwei = 10000;  // the level-1 template's threshold
  }
  // The balance is stored as encrypted decimal text, so a plain number must not be assigned to
  // allGongji.
  void Gold(int n) { pd.allGongji = qmgame::QmAes::Encrypt(std::to_string(n)); }
  PlayerData pd;
  QmGwInfo race2;
};

TEST_F(RaceChangeRulesTest, RefusalsComeInOrderAndPayNothing) {
  struct Case {
    const char* what;
    int32_t race;
    int32_t count;
    int gold;  // -1: a damaged balance
    bool withTemplate;
    bool ok;
    const char* msg;
  };
  // The first two rows would fail the later checks as well, so their messages prove the order:
  // race, then changes left, then gold. A balance that cannot be decrypted gets its own message
  // and does not count as 0.
  const Case cases[] = {
      {"the same race, even with no changes or gold", 1, 0, 0, true, false, "相同种族"},
      {"no changes left, even with no gold", 2, 0, 0, true, false, "转职次数已用完"},
      {"one gold short", 2, 3, 299, true, false, "需要300仙金"},
      {"a damaged balance", 2, 3, -1, true, false, "仙金数据损坏"},
      {"a race without its template", 4, 3, 300, false, false, ""},
      {"exactly the price", 2, 3, 300, true, true, "转职成功"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pd.zhuanzhiCount = c.count;
    if (c.gold < 0) pd.allGongji = "not a cipher";
    else Gold(c.gold);
    // A null template is refused with an empty message, even when changes and gold suffice.
    const auto out = rules::checkRaceChange(pd, c.race, c.withTemplate ? &race2 : nullptr);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.msg, c.msg);
  }
}

TEST_F(RaceChangeRulesTest, ChangeKeepsTheLevelsAndPlacesTheNewGainsWithTheThresholdOfTheLevelKept) {
  // Holding the old record keeps its address in use, so the pointer comparison below really shows
  // that a new record was put in its place.
  auto old = pd.playerInfo;
  ASSERT_TRUE(rules::checkRaceChange(pd, 2, &race2).ok);
  rules::applyRaceChange(pd, 2, race2);
  EXPECT_EQ(pd.getGongji(), 0);
  EXPECT_EQ(pd.zhuanzhiCount, 9);
  EXPECT_EQ(pd.xiuType, 2);
  EXPECT_EQ(pd.xiuName, "灵族");
  EXPECT_EQ(pd.linshouAttack, 120);
  const QmGwInfo& s = *pd.playerInfo;
  EXPECT_NE(pd.playerInfo, old);
  EXPECT_EQ(s.level, 12);
  EXPECT_EQ(s.bLevel, 2);
  EXPECT_EQ(s.sLevel, 3);
  // New gain times the level kept: 30 x 12 = 360, and likewise 8, 6 and 4 give 96, 72 and 48. The
  // free points are 4 x (12 - 1) = 44.
  EXPECT_EQ(s.hp, 360);
  EXPECT_EQ(s.mp, 96);
  EXPECT_EQ(s.attack, 72);
  EXPECT_EQ(s.defend, 48);
  EXPECT_EQ(s.allShuxing, 44);
  EXPECT_EQ(s.name, "青云");
  EXPECT_EQ(s.wxjing, 5) << "the roots come from the template";
  // The threshold is worked out again for the level kept and comes to 2880000 here.
  EXPECT_EQ(s.jinjieXiuwei, 12 * 12 * 2 * 1 * 10000) << "not the level-1 template's 10000";

  // Back to race 1: the beast strength stays 120.
  Gold(300);
  // Applied without a check, after the gold spent by the first change has been refilled.
  QmGwInfo race1 = Sheet(0);
  rules::applyRaceChange(pd, 1, race1);
  EXPECT_EQ(pd.linshouAttack, 120);
  EXPECT_EQ(pd.xiuName, "人族");
}

}  // namespace
