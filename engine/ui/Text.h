#pragma once
// A text element: UTF-8 with line feeds, a pixel size, alignment inside its
// rectangle, and rich tags (see RichText.h) unless `richText` is false.
// Long lines wrap at the rectangle's width when `wrap` is set. Bold is drawn
// thickened; italic is recorded but drawn upright.
//
// Scene fields: "text", "fontSize", "alignment" ("UpperLeft" ... "LowerRight"),
// "richText", "wrap", "lineSpacing", "fontStyle" ("Normal", "Bold",
// "Italic", "BoldAndItalic"), plus Graphic's.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
 public:
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  bool richText = true;
  bool wrap = true;
  float lineSpacing = 1;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The text as shown, without its tags.
  std::string plainText() const;

  // The styled runs and the lines they make inside `width` canvas units
  // (no wrapping when width <= 0 or wrap is off).
  std::vector<TextRun> Runs() const;
  std::vector<TextLine> Lines(float width) const;
  // Width and height of the unwrapped text, in canvas units.
  Vector2 preferredSize() const;

  void ReadFields(const FieldReader& f) override;

 private:
  std::string text_;
};

}  // namespace engine
