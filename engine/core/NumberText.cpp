/*
 * Parses a whole string as a number with std::from_chars, which ignores the locale and accepts no
 * leading space or '+'.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>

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

}  // namespace engine
