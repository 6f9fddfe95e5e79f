#pragma once
// Rich text: parsing of the tags <color=#rrggbb(aa)> / <color=NAME>, <size=N>,
// <b> and <i> (with their closing tags), and laying the result out in lines.
//
// A tag that is not understood, or a closing tag with nothing open, stays in
// the text as written. A colour tag sets the red, green and blue of its run;
// its alpha multiplies the element's alpha, so a fading text fades as a whole.
//
// Glyph widths come from the active glyph measure: the drawing font's when a
// GUI context exists, otherwise a fixed estimate (half the size for ASCII,
// the full size for everything else) so headless layouts are deterministic.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
  Color color{1, 1, 1, 1};
  float size = 14;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::string text;  // UTF-8, without line feeds
  TextStyle style;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;  // the tallest run's size times the line spacing
};

namespace richtext {

// Splits `text` into styled runs; line feeds become runs holding "\n".
std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool rich = true);
// The text as shown: tags removed.
std::string Strip(std::string_view text);

// Lays runs out in lines no wider than maxWidth (no limit when <= 0),
// breaking after spaces where it can, between any two characters otherwise.
std::vector<TextLine> Layout(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing = 1);

// The width of one character at `size`.
using GlyphMeasure = std::function<float(char32_t codepoint, float size)>;
float GlyphWidth(char32_t codepoint, float size);
// Replaces the measure (null restores the estimate).
void SetGlyphMeasure(GlyphMeasure measure);
// Height of a line of text of `size` before the line spacing.
inline float LineHeight(float size) { return size * 1.2f; }

// UTF-8 decoding (invalid bytes read as U+FFFD).
std::vector<char32_t> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace richtext
}  // namespace engine
