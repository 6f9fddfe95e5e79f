#pragma once
// Arithmetic of equipment on a stat sheet: the forging bonus, the roll that
// lowers a fresh piece's main stats (saturated integer results, see
// StatMath.h).
#include <cstdint>

namespace engine {
class RandomSource;
}

namespace qmgame::zbrules {

// v * percent / 100, truncated toward zero, saturated (percent may be a sum
// of many affixes, so it is taken in 64 bits).
int32_t percentOf(int64_t v, int64_t percent);

// The forging bonus in whole percent for forging level `level`:
// level * (level + 1) / 2 for 1..10, 0 otherwise.
int32_t levelPercent(int32_t level);

// The bonus a stat v gets at forging level `level`: (percent / 100) * v in
// single precision, truncated toward zero.
int32_t levelBonus(int32_t level, int32_t v);

// v + levelBonus(level, v), saturated: what a stat of the piece counts as.
int32_t withLevelBonus(int32_t level, int32_t v);

// The amount a fresh piece's stat v (> 0) is lowered by: a draw in [1, r)
// where r is a fifth of v in single precision, taken to the nearest integer
// (halves to even). One draw from `rng`.
int32_t rollLowering(int32_t v, engine::RandomSource& rng);

}  // namespace qmgame::zbrules
