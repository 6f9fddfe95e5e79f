#pragma once
// Numbers written as text (command-line options, script lines): the whole
// text must be the number, and it must be finite; anything else is nullopt.
//
//   engine::ParseFinite("1.5");   // 1.5;  "1x", "nan", "inf", "" give nullopt
//   engine::ParseInteger("60");   // 60;   "6.0", "1e3", "99999999999999999999" give nullopt
#include <optional>
#include <string_view>

namespace engine {

std::optional<double> ParseFinite(std::string_view text);
// Decimal digits with an optional leading '-', within long long.
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace engine
