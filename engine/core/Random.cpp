/*
 * Seeds a generator from the device and clock and maps its draws onto ranges; Random::Global is
 * one shared stream built on first use.
 */
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

RandomSource::RandomSource() {
  std::random_device rd;
  const auto t = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  rng_.seed(rd() ^ t);
}

int RandomSource::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both ends, so hi - 1 leaves hi out: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int64_t> d(lo, static_cast<int64_t>(hi) - 1);
  return static_cast<int>(d(rng_));
}

float RandomSource::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits over [0, 2^24]: both ends reachable.
  const uint32_t bits = rng_() % ((1u << 24) + 1);
  const float u = static_cast<float>(bits) / static_cast<float>(1u << 24);
  const float v = lo + (hi - lo) * u;
  // Rounding in the line above can land just over hi.
  return v > hi ? hi : v;
}

RandomSource& Random::Global() {
  static RandomSource r;
  return r;
}

}  // namespace engine
