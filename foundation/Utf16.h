#pragma once
// Text is stored as UTF-8; every "N characters" rule of the game counts
// UTF-16 code units, as the game's texts were measured: a character outside
// the basic plane (an emoji) counts 2, everything else 1.
#include <cstddef>
#include <string_view>

namespace qmgame {

// UTF-16 length of a UTF-8 text. A byte that does not start a valid sequence
// counts as one unit (as its replacement character would).
std::size_t utf16Length(std::string_view utf8);

}  // namespace qmgame
