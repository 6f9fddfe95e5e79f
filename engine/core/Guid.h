#pragma once
#include <cstdint>
#include <string>

namespace engine {
// A new random identifier: 32 lower-case hexadecimal digits in groups
// 8-4-4-4-12 joined by hyphens (version-4 layout).
std::string NewGuid();
// Restarts the identifier stream from `seed` (Random::SeedAll calls it);
// until then it is seeded from the device.
void SeedGuids(uint64_t seed);
}  // namespace engine
