/*
 * Draws two 64-bit numbers from one shared generator, stamps the fixed bits and prints them as
 * hexadecimal groups; the same seed gives the same sequence of identifiers.
 */
#include "engine/core/Guid.h"

#include <mutex>
#include <random>

namespace engine {

namespace {
std::mutex& guidMutex() {
  static std::mutex m;
  return m;
}
std::mt19937_64& guidStream() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}
}  // namespace

void SeedGuids(uint64_t seed) {
  std::lock_guard lock(guidMutex());
  guidStream().seed(seed);
}

std::string NewGuid() {
  uint64_t a, b;
  {
    // One lock covers both draws, so concurrent callers cannot split a pair.
    std::lock_guard lock(guidMutex());
    a = guidStream()();
    b = guidStream()();
  }
  // Replaces the top digit of the third group: abcd becomes 4bcd.
  a = (a & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
  // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b.
  b = (b & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  auto put = [&](uint64_t v, int nibbles) {
    for (int i = nibbles - 1; i >= 0; --i) out += hex[(v >> (i * 4)) & 0xF];
  };
  put(a >> 32, 8);
  out += '-';
  put((a >> 16) & 0xFFFF, 4);
  out += '-';
  put(a & 0xFFFF, 4);
  out += '-';
  put(b >> 48, 4);
  out += '-';
  put(b & 0xFFFFFFFFFFFFull, 12);
  return out;
}

}  // namespace engine
