/*
 * Draws boxes, labels, buttons and toggles through ImmediateGui with styles and scale factors held
 * in static members, so all callers share them. Each drawing call runs Setup first, which fills
 * the optional styles before they are dereferenced.
 */
#include "foundation/console/GUIHelper.h"

#include <cmath>

#include "engine/input/Screen.h"

namespace qmgame {

using engine::ImmediateGui;

void GUIHelper::Setup() {
  const int size = static_cast<int>(std::nearbyint(fontSizeFactor * 35.0f));
  auto make = [size](std::optional<engine::GuiStyle>& style, ImmediateGui::SkinPart part) {
    // A style already made keeps its font size: a later change of fontSizeFactor reaches it only
    // once it has been reset.
    if (style) return false;
    style = ImmediateGui::SkinStyle(part);
    style->fontSize = size;
    return true;
  };
  if (make(logLabel, ImmediateGui::SkinPart::Label)) logFontSize = size;
  make(btnStyle, ImmediateGui::SkinPart::Button);
  make(toggleStyle, ImmediateGui::SkinPart::Toggle);
}

void GUIHelper::DrawArea(const engine::GuiRect& rect, const std::function<void()>& content) {
  Setup();
  ImmediateGui::Box(rect);
  ImmediateGui::BeginArea(rect);
  if (content) content();
  ImmediateGui::EndArea();
}

void GUIHelper::DrawLabel(const std::string& text, const engine::Color& color) {
  Setup();
  // All labels share this style, so the colour is set on every call; otherwise the previous
  // label's would carry over.
  logLabel->textColor = color;
  ImmediateGui::Label(text, *logLabel);
}

bool GUIHelper::DrawButton(const std::string& text, float width, float height) {
  Setup();
  return ImmediateGui::Button(text, *btnStyle, factorX * width, factorY * height);
}

bool GUIHelper::DrawToggle(bool value, const std::string& text, float width, float height) {
  Setup();
  return ImmediateGui::Toggle(value, text, *toggleStyle, factorX * width, factorY * height);
}

void GUIHelper::SetScreenSizeFactor() {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // A square screen takes the landscape pair. At 1600 x 1200 both factors become 2, so a 120 x 50
  // button is asked for at 240 x 100.
  if (h > w) {
    factorX = w / portraitWidth;
    factorY = h / portraitHeight;
  } else {
    factorX = w / landscapeWidth;
    factorY = h / landscapeHeight;
  }
}

void GUIHelper::Reset() {
  logLabel.reset();
  btnStyle.reset();
  toggleStyle.reset();
  landscapeWidth = 800, landscapeHeight = 600, portraitWidth = 600, portraitHeight = 800;
  factorX = factorY = 1;
  fontSizeFactor = 0.5f;
  rectX = rectY = 0;
  logFontSize = 0;
}

}  // namespace qmgame
