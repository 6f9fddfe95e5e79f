#pragma once
// GUIHelper: the drawing helpers of the debug console over the engine's
// immediate-mode GUI: a boxed area, coloured labels, buttons and toggles in
// the console's own text styles.
//
//   GUIHelper::DrawArea({x, y, 800, 600}, [] {
//     GUIHelper::DrawLabel("hello", {1, 0, 0, 1});
//     if (GUIHelper::DrawButton("关闭", 120, 50)) close();
//   });
//
// Rules: each drawing operation first runs Setup, which makes the styles
// still missing with the font size fontSizeFactor x 35 taken to the nearest
// integer, halves to even (18 for the factor 0.5); making the label style
// also stores that size in logFontSize (0 until then). Button and toggle
// sizes are scaled by factorX and factorY (1 unless SetScreenSizeFactor ran).
// Main thread only, inside OnGUI.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/ImmediateGui.h"

namespace qmgame {

class GUIHelper {
 public:
  static inline std::optional<engine::GuiStyle> logLabel, btnStyle, toggleStyle;
  static inline float landscapeWidth = 800, landscapeHeight = 600, portraitWidth = 600, portraitHeight = 800;
  static inline float factorX = 1, factorY = 1;
  static inline float fontSizeFactor = 0.5f;
  static inline float rectX = 0, rectY = 0;
  static inline int logFontSize = 0;

  static void Setup();
  static void DrawArea(const engine::GuiRect& rect, const std::function<void()>& content);
  static void DrawLabel(const std::string& text, const engine::Color& color);
  static bool DrawButton(const std::string& text, float width, float height);
  static bool DrawToggle(bool value, const std::string& text, float width, float height);
  // Portrait screens scale by the portrait pair, others by the landscape pair.
  static void SetScreenSizeFactor();

  // Back to the values of first use (tests).
  static void Reset();
};

}  // namespace qmgame
