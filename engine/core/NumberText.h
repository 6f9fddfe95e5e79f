#pragma once
// Numbers written as text (command-line options, script lines): the whole
// text must be the number, and it must be finite; anything else is nullopt.
// And numbers shown with one decimal, a tie rounded away from zero (judged on
// the exact value of the float).
//
//   engine::ParseFinite("1.5");   // 1.5;  "1x", "nan", "inf", "" give nullopt
//   engine::ParseInteger("60");   // 60;   "6.0", "1e3", "99999999999999999999" give nullopt
//   engine::OneDecimal(2.25f);    // "2.3"; 2.24f gives "2.2", -2.25f "-2.3"
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<double> ParseFinite(std::string_view text);
// Decimal digits with an optional leading '-', within long long.
std::optional<long long> ParseInteger(std::string_view text);
// One digit after the point; a non-finite value is written as printf does.
std::string OneDecimal(float value);

}  // namespace engine
