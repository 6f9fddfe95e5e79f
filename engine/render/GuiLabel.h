#pragma once
// One line of text drawn on top of the screen by the immediate-mode GUI
// (titles, hints). Draws nothing headless.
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

  std::string text;
  Vector2 position{20, 700};
  Color color{1, 1, 1, 1};
  float size = 22;
};

}  // namespace engine
