#pragma once
// Random numbers.
//
//   Range(int lo, int hi)      lo <= n < hi; lo when hi <= lo
//   Range(float lo, float hi)  lo <= x <= hi (both ends included)
//
// RandomSource is one seedable stream (rules take one so tests can seed
// them); engine::Random is the process-wide stream, seedable too.
//
// Random::SeedAll(seed) makes a whole run repeatable: it seeds the
// process-wide stream, the identifier maker (NewGuid) and every
// RandomSource made afterwards without a seed (the n-th such source gets a
// seed derived from `seed` and n). Without it they take the clock and the
// device.
//
//   engine::Random::SeedAll(42);             // --seed 42
//   engine::RandomSource mine;               // same stream in every run with 42
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  RandomSource();  // from the run's seed when one is set, else the clock and the device
  explicit RandomSource(uint32_t seed) : rng_(seed) {}

  void Seed(uint32_t seed) { rng_.seed(seed); }
  int Range(int lo, int hi);
  float Range(float lo, float hi);
  float value() { return Range(0.0f, 1.0f); }  // 0 to 1, both included

  virtual ~RandomSource() = default;

 private:
  std::mt19937 rng_;
};

class Random {
 public:
  static int Range(int lo, int hi) { return Global().Range(lo, hi); }
  static float Range(float lo, float hi) { return Global().Range(lo, hi); }
  static float value() { return Global().value(); }
  static void InitState(uint32_t seed) { Global().Seed(seed); }
  static RandomSource& Global();
  // Seeds every stream of the process from `seed` (see above).
  static void SeedAll(uint32_t seed);
};

}  // namespace engine
