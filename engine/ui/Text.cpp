/*
 * Bridges a text element's settings to the rich text functions: Runs builds the base style and
 * parses, Lines lays those runs out, and preferredSize measures the lines. Nothing is cached, so
 * each call works from the current fields.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/ui/UiFields.h"

namespace engine {

std::string Text::plainText() const { return richText ? richtext::Strip(text_) : text_; }

std::vector<TextRun> Text::Runs() const {
  TextStyle base;
  base.color = color;
  base.size = static_cast<float>(fontSize);
  base.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  base.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  return richtext::Parse(text_, base, richText);
}

std::vector<TextLine> Text::Lines(float width) const {
  // A width of 0 turns wrapping off in Layout.
  return richtext::Layout(Runs(), wrap ? width : 0, lineSpacing);
}

Vector2 Text::preferredSize() const {
  Vector2 size{0, 0};
  // Only line feeds break here; the widest line gives x and the heights add up, so two lines at
  // size 10 and spacing 1 are 24 high.
  for (const TextLine& l : Lines(0)) {
    size.x = std::max(size.x, l.width);
    size.y += l.height;
  }
  return size;
}

void Text::ReadFields(const FieldReader& f) {
  Graphic::ReadFields(f);
  f.Read("text", text_);
  f.Read("fontSize", fontSize);
  uifields::ReadEnum(f, "alignment", alignment,
                     {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                      "LowerLeft", "LowerCenter", "LowerRight"});
  uifields::ReadEnum(f, "fontStyle", fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
  f.Read("richText", richText);
  f.Read("wrap", wrap);
  f.Read("lineSpacing", lineSpacing);
}

}  // namespace engine
