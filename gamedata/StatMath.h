#pragma once
// Stat arithmetic: 32-bit results from 64-bit intermediates, saturated to
// the 32-bit range; float to integer truncates toward zero (clamped);
// "nearest" takes a half to the even neighbour.
#include <cmath>
#include <cstdint>
#include <limits>

namespace qmgame::stat {

inline constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();
inline constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();

// A 64-bit value clamped to the 32-bit range.
constexpr int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(v < kMin32 ? kMin32 : (v > kMax32 ? kMax32 : v));
}

constexpr int32_t add(int64_t a, int64_t b) { return clamp32(a + b); }
constexpr int32_t sub(int64_t a, int64_t b) { return clamp32(a - b); }
// Product of two 32-bit values (exact in 64 bits), saturated.
constexpr int32_t mul(int32_t a, int32_t b) {
  return clamp32(static_cast<int64_t>(a) * static_cast<int64_t>(b));
}
// a * b / d, the product exact in 64 bits, the division truncating; d 0 gives 0.
constexpr int32_t mulDiv(int32_t a, int32_t b, int32_t d) {
  if (d == 0) return 0;
  return clamp32(static_cast<int64_t>(a) * static_cast<int64_t>(b) / d);
}

// 64-bit product saturated to the 64-bit range.
inline int64_t mul64(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min()
                                : std::numeric_limits<int64_t>::max();
  return r;
}

// Float to 32-bit integer, the fraction dropped; out-of-range values clamp,
// NaN gives 0.
inline int32_t truncToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(f);
}

// Float to the nearest 32-bit integer, a half to the even one (1.5 -> 2,
// 2.5 -> 2); clamped like truncToInt.
inline int32_t nearestInt(float f) { return truncToInt(std::nearbyint(f)); }

}  // namespace qmgame::stat
