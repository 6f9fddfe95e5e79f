#include "gamedata/ZbStatRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"

namespace qmgame {
namespace {

using namespace zbrules;

TEST(ZbStatRules, LevelPercentFollowsTheTriangleUpToTen) {
  const int expected[] = {0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55};
  for (int level = 0; level <= 10; ++level) EXPECT_EQ(levelPercent(level), expected[level]) << level;
  EXPECT_EQ(levelPercent(11), 0);
  EXPECT_EQ(levelPercent(-1), 0);
}

struct BonusCase {
  int level, value, counted;
};

TEST(ZbStatRules, LevelBonusIsComputedInSinglePrecision) {
  const BonusCase cases[] = {
      {6, 300, 362},     // 0.21f * 300 is just below 63
      {10, 5000, 7750},  //
      {0, 5000, 5000},   //
      {1, 99, 99},       // 0.99 truncates to 0
      {1, 100, 101},     //
      {3, 1000, 1060},   //
      {11, 1000, 1000},  // no bonus past 10
      {10, INT_MAX, INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(withLevelBonus(c.level, c.value), c.counted) << c.level << " " << c.value;
}

TEST(ZbStatRules, PercentRaisesSaturate) {
  EXPECT_EQ(percentOf(1000, 124), 1240);
  EXPECT_EQ(percentOf(1001, 101), 1011);
  EXPECT_EQ(percentOf(-1001, 101), -1011);
  EXPECT_EQ(percentOf(INT_MAX, 808), INT_MAX);
  EXPECT_EQ(percentOf(INT_MIN, 808), INT_MIN);
}

TEST(ZbStatRules, LoweringDrawsBelowTheRoundedFifth) {
  engine::RandomSource rng(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    const int d = rollLowering(5000, rng);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 999);
    sawLow |= d == 1;
    sawHigh |= d == 999;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
  // A fifth of 1 or 2 rounds to 0; of 7 to 1: the draw gives its lower bound.
  for (int v : {1, 2, 7}) EXPECT_EQ(rollLowering(v, rng), 1) << v;
  // A fifth of 63 is 12.6, taken to 13: draws reach 12 but never 13.
  int highest = 0;
  for (int i = 0; i < 2000; ++i) highest = std::max(highest, rollLowering(63, rng));
  EXPECT_EQ(highest, 12);
}

}  // namespace
}  // namespace qmgame
