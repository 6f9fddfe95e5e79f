/*
 * Measures the frame rate and draws it as a label. Update folds each frame's time into a running
 * average, label turns that average into a whole number, and OnGUI draws the result at a size that
 * follows the screen height.
 */
#include "ui/hud/QmDisplayFPS.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/GuiLabel.h"
#include "engine/ui/UiFields.h"

namespace qmgame {

void QmDisplayFPS::ReadFields(const engine::FieldReader& f) {
  f.Read("color", color);
  engine::uifields::ReadEnum(f, "alignment", alignment,
                             {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                              "LowerLeft", "LowerCenter", "LowerRight"});
  engine::uifields::ReadEnum(f, "fontStyle", fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
}

// The average starts at 0 and needs some frames to settle: at a steady 0.016 s it is 0.0016 after
// one frame and 0.00304 after two, so the label starts far too high and falls towards 62.
void QmDisplayFPS::Update() { deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f; }

std::string QmDisplayFPS::label() const {
  // Before the first timed frame (or at a time scale of 0) there is no rate:
  // 1 / 0 would not fit an integer.
  long long n = 0;
  if (deltaTime > 0) {
    const float rate = 1.0f / deltaTime;
    // The limit keeps the cast within range; a rate of 1e9 or more shows as 0.
    n = std::isfinite(rate) && rate < 1e9f ? static_cast<long long>(rate) : 0;
  }
  return std::to_string(n) + "fps";
}

// Integer arithmetic, multiplied before dividing: a height of 1080 gives 72.
int QmDisplayFPS::fontSize() { return engine::Screen::height() * 2 / 30; }

void QmDisplayFPS::OnGUI() {
  const float size = static_cast<float>(fontSize());
  const bool bold = fontStyle == engine::FontStyle::Bold || fontStyle == engine::FontStyle::BoldAndItalic;
  engine::GuiLabel::Draw({0, 0, static_cast<float>(engine::Screen::width()), size}, label(), size, color,
                         static_cast<int>(alignment), bold);
}

}  // namespace qmgame
