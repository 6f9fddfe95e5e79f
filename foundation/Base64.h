#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
#include <string>
#include <string_view>

namespace qmgame::base64 {

std::string Encode(std::string_view bytes);
// Strict: whole quads of the alphabet, "=" only as the last one or two
// characters. Throws std::runtime_error on anything else.
std::string Decode(std::string_view text);

}  // namespace qmgame::base64
