#pragma once
// One line of text drawn on top of the screen by the immediate-mode GUI
// (titles, hints). Draws nothing headless.
//
// GuiLabel::Draw is the same for code's own OnGUI: a text placed inside a
// rectangle by a text anchor (0 upper-left, 1 upper-centre ... 8 lower-right),
// at a pixel size, optionally thickened (bold).
//   engine::GuiLabel::Draw({0, 0, 1280, 48}, "60fps", 48, color, 1, false);
//
// Scene fields: "text", "position": [x, y] (pixels from the bottom-left
// corner to the text's top-left), "color": [r, g, b, a], "size": 22.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GuiLabel : public Component {
 public:
  GuiLabel() = default;
  GuiLabel(const GuiLabel&) = default;

  void ReadFields(const FieldReader& fields) override;
  void OnGUI() override;

  // `rect` in ImGui points (top-left origin: x, y of its upper-left corner).
  // Nothing happens while no GUI frame is open.
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  static void Draw(const Rect& rect, const std::string& text, float size, const Color& color, int anchor,
                   bool bold);

  std::string text;
  Vector2 position{20, 700};
  Color color{1, 1, 1, 1};
  float size = 22;
};

}  // namespace engine
