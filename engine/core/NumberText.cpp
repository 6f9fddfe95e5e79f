#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

std::optional<double> ParseFinite(std::string_view text) {
  double v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the 'x' of "1.5x" without an error, so ptr must equal end; it also accepts
  // "inf" and "nan", hence isfinite.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> ParseInteger(std::string_view text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

std::string OneDecimal(float value) {
  // A float times ten is exact in a double, so the tie test sees the float's
  // own value; printf alone would round a tie to even ("2.2" for 2.25).
  const double v = static_cast<double>(value);
  const double tenths = std::isfinite(v) ? std::round(v * 10.0) / 10.0 : v;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", tenths);
  return buf;
}

}  // namespace engine
