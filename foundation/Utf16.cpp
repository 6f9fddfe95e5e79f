/*
 * Counts UTF-16 units in one pass over the bytes: the lead byte sets the sequence length and its
 * units.
 */
#include "foundation/Utf16.h"

namespace qmgame {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t utf16Length(std::string_view s) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = 1;
    std::size_t width = 1;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      width = 2;
    }
    if (len > 1) {
      bool ok = i + len <= s.size();
      for (std::size_t k = 1; ok && k < len; ++k)
        ok = isContinuation(static_cast<unsigned char>(s[i + k]));
      // Advance by a single byte, so the rest is counted afresh: E2 82 61 gives 3 units.
      if (!ok) {
        len = 1;
        width = 1;
      }
    }
    units += width;
    i += len;
  }
  return units;
}

}  // namespace qmgame
