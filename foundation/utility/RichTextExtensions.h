#pragma once
// Wraps a text in one rich-text tag pair.
//
//   RichTextExtensions::Bold("破")                        // "<b>破</b>"
//   RichTextExtensions::Color("火", "ff0000")             // "<color=#ff0000>火</color>"
//   RichTextExtensions::Color("冰", RichTextColor::AQUA)  // "<color=AQUA>冰</color>"
//
// Rules: a hexadecimal colour gets a "#" when it has none; one that then is
// not "#" with 3 or 6 hexadecimal digits is an ArgumentError naming
// "hexColor". A colour's channels are clamped to 0..1 and taken x 255 to the
// nearest integer (halves to even) as six upper-case digits.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/utility/RichTextColor.h"

namespace qmgame {

struct RichTextExtensions {
  static std::string Bold(std::string_view text);
  static std::string Italics(std::string_view text);
  static std::string Size(std::string_view text, int size);
  static std::string Color(std::string_view text, const engine::Color& colour);
  static std::string Color(std::string_view text, RichTextColor colour);
  static std::string Color(std::string_view text, std::string_view hexColor);
};

}  // namespace qmgame
