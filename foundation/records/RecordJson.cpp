/*
 * Backs the record templates with the code that needs no type parameter: number and text output,
 * and the read error. The tree writer and the direct text writer both take floats through
 * floatForJson, so their digits agree. The append functions reserve a worst case with room(),
 * write through the raw pointer, then advance() by what was used. A later room() may move the
 * buffer, so no pointer is kept across one.
 */
#include "foundation/records/RecordJson.h"

#include <charconv>
#include <cstdlib>

#include "foundation/Utf8.h"

namespace qmgame::records {

double floatForJson(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[64];
  // One byte is held back because to_chars writes no terminator and strtod needs one.
  const auto res = std::to_chars(buf, buf + sizeof buf - 1, f);
  if (res.ec != std::errc()) return static_cast<double>(f);
  *res.ptr = '\0';
  const double d = std::strtod(buf, nullptr);
  // The double nearest to the short text must still be this float.
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

std::string dumpCompact(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

void appendText(TextOut& out, std::string_view text) {
  // Bytes that are not UTF-8 are replaced as dumpCompact replaces them.
  std::string sanitized;
  // The view is pointed at the repaired copy, so that copy has to outlive the loop below.
  if (!utf8::IsValid(text)) {
    sanitized = utf8::Sanitize(text);
    text = sanitized;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  // At most six bytes per input byte (\u00XX), two quotes.
  char* const start = out.room(text.size() * 6 + 2);
  char* p = start;
  *p++ = '"';
  for (const char ch : text) {
    // Unsigned, or bytes from 0x80 up could turn negative and be escaped as control characters,
    // breaking up Chinese text.
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != '"' && c != '\\') {
      *p++ = ch;
      continue;
    }
    *p++ = '\\';
    switch (c) {
      case '"': *p++ = '"'; break;
      case '\\': *p++ = '\\'; break;
      case '\b': *p++ = 'b'; break;
      case '\t': *p++ = 't'; break;
      case '\n': *p++ = 'n'; break;
      case '\f': *p++ = 'f'; break;
      case '\r': *p++ = 'r'; break;
      default:
        *p++ = 'u';
        *p++ = '0';
        *p++ = '0';
        *p++ = kHex[c >> 4];
        *p++ = kHex[c & 15];
    }
  }
  *p++ = '"';
  out.advance(static_cast<size_t>(p - start));
}

void appendDouble(TextOut& out, double d) {
  if (!std::isfinite(d)) {
    out.put("null");
    return;
  }
  // The JSON library's own routine is used so that the digits match dump(), including 1 -> 1.0.
  char* p = out.room(64);
  out.advance(static_cast<size_t>(nlohmann::detail::to_chars(p, p + 64, d) - p));
}

std::vector<std::string> quotedNames(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const auto& n : names) out.push_back(quotedJsonText(n) + ":");
  return out;
}

void throwRead(const char* name, const char* expected, const Json& got) {
  throw RecordReadError(std::string("field \"") + name + "\": expected " + expected + ", got " +
                        got.type_name());
}

}  // namespace detail
}  // namespace qmgame::records
