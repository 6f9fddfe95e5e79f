#pragma once
// Random numbers.
//
//   Range(int lo, int hi)      lo <= n < hi; lo when hi <= lo
//   Range(float lo, float hi)  lo <= x <= hi (both ends included)
//
// RandomSource is one seedable stream (rules take one so tests can seed
// them); engine::Random is the process-wide stream, seedable too.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  RandomSource();  // seeded from the clock and the device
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
};

}  // namespace engine
