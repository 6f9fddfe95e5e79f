#pragma once
// The frame-rate label along the top of the screen: the frame time smoothed
// by 0.1 a frame, shown as N followed by "fps" with N = 1 / smoothed time
// truncated (0 before the first frame has been timed), in a font of
// (screen height x 2) / 30 pixels.
//
//   fps->Update();           // each frame
//   fps->label();            // "62fps" at a steady 0.016 s
//
// Scene fields: "color", "alignment" ("UpperLeft" ... "LowerRight"),
// "fontStyle" ("Normal", "Bold", "Italic", "BoldAndItalic").
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace qmgame {

class QmDisplayFPS : public engine::Behaviour {
 public:
  float deltaTime = 0;
  engine::Color color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
  engine::FontStyle fontStyle = engine::FontStyle::Normal;

  // What the label shows now.
  std::string label() const;
  // The label's pixel size for the current screen.
  static int fontSize();

  void Update() override;
  void OnGUI() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
