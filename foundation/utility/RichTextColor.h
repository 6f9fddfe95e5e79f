/*
 * Lists the colours and pairs each with its spelling through an EnumInfo specialization, so that a
 * constant can be turned into the text written in a tag.
 */
#pragma once
// The colour names of rich text, used by RichTextExtensions::Color.
#include <array>

#include "foundation/utility/EnumInfo.h"

namespace qmgame {

enum class RichTextColor {
  AQUA, BLACK, BLUE, BROWN, CYAN, DARK_BLUE, FUCHSIA, GREEN, GREY, LIGHT_BLUE, LIME,
  MAGENTA, MAROON, NAVY, OLIVE, ORANGE, PURPLE, RED, SILVER, TEAL, WHITE, YELLOW
};

// A new colour needs both an enumerator and an entry here, and the array size of 22 must grow with
// it, since surplus entries do not compile.
template <>
struct EnumInfo<RichTextColor> {
  static constexpr bool isFlags = false;
  using C = RichTextColor;
  static constexpr std::array<EnumMember<C>, 22> members{{
      {C::AQUA, "AQUA"}, {C::BLACK, "BLACK"}, {C::BLUE, "BLUE"}, {C::BROWN, "BROWN"}, {C::CYAN, "CYAN"},
      {C::DARK_BLUE, "DARK_BLUE"}, {C::FUCHSIA, "FUCHSIA"}, {C::GREEN, "GREEN"}, {C::GREY, "GREY"},
      {C::LIGHT_BLUE, "LIGHT_BLUE"}, {C::LIME, "LIME"}, {C::MAGENTA, "MAGENTA"}, {C::MAROON, "MAROON"},
      {C::NAVY, "NAVY"}, {C::OLIVE, "OLIVE"}, {C::ORANGE, "ORANGE"}, {C::PURPLE, "PURPLE"}, {C::RED, "RED"},
      {C::SILVER, "SILVER"}, {C::TEAL, "TEAL"}, {C::WHITE, "WHITE"}, {C::YELLOW, "YELLOW"},
  }};
};

}  // namespace qmgame
