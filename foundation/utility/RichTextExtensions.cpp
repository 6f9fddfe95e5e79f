/*
 * Builds tagged strings by joining an opening tag, the text and a closing tag in Wrap, which
 * copies the text without escaping it. The Color overloads differ in where the value after "="
 * comes from: channels converted by Byte, a name looked up with EnumName, or caller digits checked
 * by StringUtility.
 */
#include "foundation/utility/RichTextExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/utility/ArgumentError.h"
#include "foundation/utility/StringUtility.h"

namespace qmgame {
namespace {

std::string Wrap(std::string_view open, std::string_view text, std::string_view close) {
  std::string out(open);
  out += text;
  out += close;
  return out;
}

int Byte(float channel) {
  return static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string RichTextExtensions::Bold(std::string_view text) { return Wrap("<b>", text, "</b>"); }
std::string RichTextExtensions::Italics(std::string_view text) { return Wrap("<i>", text, "</i>"); }
std::string RichTextExtensions::Size(std::string_view text, int size) {
  return Wrap("<size=" + std::to_string(size) + ">", text, "</size>");
}

std::string RichTextExtensions::Color(std::string_view text, const engine::Color& colour) {
  // Six digits and the terminator take 7 of the 8 chars. Alpha is not written.
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", Byte(colour.r), Byte(colour.g), Byte(colour.b));
  return Wrap(std::string("<color=#") + hex + ">", text, "</color>");
}

std::string RichTextExtensions::Color(std::string_view text, RichTextColor colour) {
  const auto name = EnumName(colour);
  return Wrap("<color=" + std::string(name ? *name : "") + ">", text, "</color>");
}

std::string RichTextExtensions::Color(std::string_view text, std::string_view hexColor) {
  std::string hex(hexColor);
  // The "#" goes on before the check because the pattern demands it: "abc" is tested as "#abc".
  // The error still quotes the caller's own text.
  if (!hex.starts_with("#")) hex = "#" + hex;
  if (!StringUtility::IsHexadecimal(hex))
    throw ArgumentError("hexColor", "Passed hex color string isn't a valid notation. Passed value: " + std::string(hexColor));
  return Wrap("<color=" + hex + ">", text, "</color>");
}

}  // namespace qmgame
