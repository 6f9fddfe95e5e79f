#include "engine/ui/TerminalText.h"

#include <cmath>

#include "engine/ui/RichText.h"

namespace engine::richtext {
namespace {

int Channel(float c) { return static_cast<int>(std::lround(std::fmin(std::fmax(c, 0.0f), 1.0f) * 255.0f)); }

// The escape that sets `style` from the terminal's own, or "" for plain.
std::string Escape(const TextStyle& style, const TextStyle& plain) {
  std::string codes;
  auto add = [&](const std::string& c) { codes += (codes.empty() ? "" : ";") + c; };
  if (style.bold) add("1");
  if (style.italic) add("3");
  if (style.color.r != plain.color.r || style.color.g != plain.color.g || style.color.b != plain.color.b)
    add("38;2;" + std::to_string(Channel(style.color.r)) + ";" + std::to_string(Channel(style.color.g)) + ";" +
        std::to_string(Channel(style.color.b)));
  return codes.empty() ? "" : "\x1b[" + codes + "m";
}

}  // namespace

std::string ToTerminal(std::string_view text, bool colour) {
  if (!colour) return Strip(text);
  // Colours are set against a base no tag can name, so that a white tag is
  // still shown as white on a terminal of another default colour.
  TextStyle plain;
  plain.color = {-1, -1, -1, 1};
  std::string out;
  bool styled = false;
  for (const TextRun& run : Parse(text, plain)) {
    const std::string escape = Escape(run.style, plain);
    if (styled && escape.empty()) out += "\x1b[0m";
    else if (!escape.empty()) out += (styled ? "\x1b[0m" : "") + escape;
    styled = !escape.empty();
    out += run.text;
  }
  if (styled) out += "\x1b[0m";
  return out;
}

}  // namespace engine::richtext
