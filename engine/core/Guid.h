#pragma once
#include <string>

namespace engine {
// A new random identifier: 32 lower-case hexadecimal digits in groups
// 8-4-4-4-12 joined by hyphens (version-4 layout).
std::string NewGuid();
}  // namespace engine
