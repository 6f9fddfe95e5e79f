#pragma once
// Rich text (RichText.h) for a terminal: colour tags become 24-bit ANSI
// colours, <b> and <i> bold and italic, sizes are dropped; without colour
// the tags are dropped and the plain text is left. Tags that are not
// understood stay as written, as on screen.
//
//   richtext::ToTerminal("<color=#ffff00ff>warn</color> ok", true);   // "\x1b[38;2;255;255;0mwarn\x1b[0m ok"
//   richtext::ToTerminal("<color=#ffff00ff>warn</color> ok", false);  // "warn ok"
#include <string>
#include <string_view>

namespace engine::richtext {

std::string ToTerminal(std::string_view text, bool colour);

}  // namespace engine::richtext
