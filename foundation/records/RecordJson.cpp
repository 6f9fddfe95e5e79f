#include "foundation/records/RecordJson.h"

#include <charconv>
#include <cstdlib>

#include "foundation/Utf8.h"

namespace qmgame::records {

double floatForJson(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[64];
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

void appendText(std::string& out, std::string_view text) {
  // Bytes that are not UTF-8 are replaced as dumpCompact replaces them.
  std::string sanitized;
  if (!utf8::IsValid(text)) {
    sanitized = utf8::Sanitize(text);
    text = sanitized;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  size_t run = 0;  // start of the bytes not yet copied
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    out += '\\';
    switch (c) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '\b': out += 'b'; break;
      case '\t': out += 't'; break;
      case '\n': out += 'n'; break;
      case '\f': out += 'f'; break;
      case '\r': out += 'r'; break;
      default:
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

void appendDouble(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += "null";
    return;
  }
  char buf[64];
  out.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, d));
}

void throwRead(const char* name, const char* expected, const Json& got) {
  throw RecordReadError(std::string("field \"") + name + "\": expected " + expected + ", got " +
                        got.type_name());
}

}  // namespace detail
}  // namespace qmgame::records
