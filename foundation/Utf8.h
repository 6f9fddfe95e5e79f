#pragma once
// UTF-8 checks for text that comes from outside (deciphered bytes).
#include <string>
#include <string_view>

namespace qmgame::utf8 {

// Whether `bytes` is well-formed UTF-8 (no copy; a few gigabytes a second).
bool IsValid(std::string_view bytes);

// `bytes` with every ill-formed sequence replaced by U+FFFD, one per maximal
// ill-formed part (the usual decoder practice).
std::string Sanitize(std::string_view bytes);

}  // namespace qmgame::utf8
