#include "foundation/records/RecordJson.h"

#include <charconv>
#include <cstdlib>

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

void throwRead(const char* name, const char* expected, const Json& got) {
  throw RecordReadError(std::string("field \"") + name + "\": expected " + expected + ", got " +
                        got.type_name());
}

}  // namespace detail
}  // namespace qmgame::records
