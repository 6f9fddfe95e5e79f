/*
 * Draws numbers from seedable streams. Sources made without a seed consult one mutex-guarded run
 * seed, which SeedAll sets together with the global stream and the identifier maker.
 */
#include "engine/core/Random.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>

#include "engine/core/Guid.h"

namespace engine {
namespace {
struct RunSeed {
  std::mutex m;
  std::optional<uint32_t> seed;
  uint32_t made = 0;  // sources made since the seed was set
};
RunSeed& runSeed() {
  static RunSeed s;
  return s;
}
}  // namespace

RandomSource::RandomSource() {
  RunSeed& s = runSeed();
  {
    std::lock_guard lock(s.m);
    if (s.seed) {
      std::seed_seq seq{*s.seed, 0x5eed0000u, s.made++};
      rng_.seed(seq);
      return;
    }
  }
  std::random_device rd;
  const auto t = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  rng_.seed(rd() ^ t);
}

int RandomSource::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  // The distribution includes both bounds, so hi - 1 keeps hi out: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int64_t> d(lo, static_cast<int64_t>(hi) - 1);
  return static_cast<int>(d(rng_));
}

float RandomSource::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  // 24 random bits over [0, 2^24]: both ends reachable.
  const uint32_t bits = rng_() % ((1u << 24) + 1);
  const float u = static_cast<float>(bits) / static_cast<float>(1u << 24);
  const float v = lo + (hi - lo) * u;
  // Rounding in the line above can land just past hi, so the result is capped.
  return v > hi ? hi : v;
}

RandomSource& Random::Global() {
  static RandomSource r;
  return r;
}

void Random::SeedAll(uint32_t seed) {
  // It must also come before the lock below: the first call runs the RandomSource constructor,
  // which takes the same non-recursive mutex.
  RandomSource& global = Global();  // made first, so it takes no count of the run
  {
    RunSeed& s = runSeed();
    std::lock_guard lock(s.m);
    s.seed = seed;
    s.made = 0;
  }
  global.Seed(seed);
  SeedGuids((static_cast<uint64_t>(seed) << 32) ^ 0x9e3779b97f4a7c15ull);
}

}  // namespace engine
