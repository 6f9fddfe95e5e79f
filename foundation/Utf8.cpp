/*
 * Checks text through simdjson, and repairs it with a decoder that copies well-formed sequences
 * unchanged.
 */
#include "foundation/Utf8.h"

#include <simdjson.h>

namespace qmgame::utf8 {

bool IsValid(std::string_view bytes) { return simdjson::validate_utf8(bytes.data(), bytes.size()); }

std::string Sanitize(std::string_view s) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    size_t need = 0;
    // Narrowed below for four lead bytes: E0 and F0 exclude overlong forms, ED surrogates, F4
    // anything above U+10FFFF.
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
      need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      need = 2;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      need = 3;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (size_t k = 0; k < need; ++k, ++j) {
      if (j >= s.size()) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(s[j]);
      const unsigned char l = k == 0 ? lo : 0x80, h = k == 0 ? hi : 0xBF;
      if (c < l || c > h) {
        ok = false;
        break;
      }
    }
    if (ok) {
      out.append(s.substr(i, j - i));
    } else {
      out += kReplacement;  // the valid prefix; the offending byte starts afresh
    }
    // After a failure j stands on the offending byte or at the end, and is at least i + 1, so the
    // loop always advances. E2 82 41 gives one U+FFFD, then 41 is read again and copied as A.
    i = j;
  }
  return out;
}

}  // namespace qmgame::utf8
