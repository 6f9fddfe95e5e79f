/*
 * Supplies the integer rules for percentages, forging bonuses and the random cut on a fresh piece,
 * shared by rolling, display and combat.
 */
#include "gamedata/ZbStatRules.h"

#include <cmath>

#include "engine/core/Random.h"
#include "gamedata/StatMath.h"

namespace qmgame::zbrules {

// Saturates before dividing and drops the fraction: 15 at 110 percent gives 16.
int32_t percentOf(int64_t v, int64_t percent) { return stat::clamp32(stat::mul64(v, percent) / 100); }

int32_t levelPercent(int32_t level) {
  if (level < 1 || level > 10) return 0;
  // Steps grow with the level: level 4 gives 10 percent, level 10 gives 55.
  return level * (level + 1) / 2;
}

int32_t levelBonus(int32_t level, int32_t v) {
  const int32_t t = levelPercent(level);
  if (t == 0) return 0;
  const float f = static_cast<float>(t) / 100.0f;
  const float product = f * static_cast<float>(v);
  // f is at most 0.55, so the product always fits the 32-bit range.
  return static_cast<int32_t>(product);
}

int32_t withLevelBonus(int32_t level, int32_t v) { return stat::add(v, levelBonus(level, v)); }

int32_t rollLowering(int32_t v, engine::RandomSource& rng) {
  const float fifth = static_cast<float>(v) * 0.2f;
  const float r = std::nearbyint(fifth);
  return rng.Range(1, static_cast<int>(r));
}

}  // namespace qmgame::zbrules
