#pragma once
// Immediate-mode drawing for code's own OnGUI: boxes, areas, scroll views,
// labels, buttons and toggles, laid out by this class and drawn with the
// GUI's draw lists. The same layout runs headless (nothing is drawn), so a
// press and what was drawn can be checked without a window.
//
//   ImmediateGui::BeginArea({100, 100, 800, 600});
//   scroll = ImmediateGui::BeginScrollView(scroll, 550);
//   ImmediateGui::Label("hello", style);
//   ImmediateGui::EndScrollView();
//   ImmediateGui::BeginHorizontal();
//   if (ImmediateGui::Button("Close", style, 120, 50)) close();
//   ImmediateGui::EndHorizontal();
//   ImmediateGui::EndArea();
//
// Rules:
// - Rectangles are GUI points with a TOP-left origin (engine pixels turned
//   by Gui::ToGui); inside an area items stack downwards, inside a
//   horizontal group rightwards.
// - A label is one line as tall as its style's font size (kDefaultFontSize
//   when the size is 0), in its style's colour; rich-text colour tags in it
//   colour their runs (size tags are ignored: every line keeps its height). A scroll view clips its items to its rectangle and
//   keeps the scroll position within its content (as laid out in the
//   previous pass).
// - A button (or toggle) is pressed in the pass in which the left mouse
//   button or a first touch went down inside its rectangle.
// - Every pass is recorded (LastPass) for tests and dumps: what was drawn,
//   where, in which colour, and whether a scroll view's clipping hid it.
// Main thread only, inside OnGUI.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct GuiRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

struct GuiStyle {
  int fontSize = 0;  // 0: kDefaultFontSize
  Color textColor{1, 1, 1, 1};
};

class ImmediateGui {
 public:
  static constexpr int kDefaultFontSize = 22;
  enum class SkinPart { Label, Button, Toggle };
  // The skin's style of a kind of item.
  static GuiStyle SkinStyle(SkinPart part);

  static void Box(const GuiRect& rect);
  static void BeginArea(const GuiRect& rect);
  static void EndArea();
  // A view `height` points tall over the rest of the area's width; returns
  // the scroll position to keep for the next pass.
  static Vector2 BeginScrollView(const Vector2& scroll, float height);
  static void EndScrollView();
  static void BeginHorizontal();
  static void EndHorizontal();
  static void Label(const std::string& text, const GuiStyle& style);
  static bool Button(const std::string& text, const GuiStyle& style, float width, float height);
  // Returns the value after this pass (flipped when pressed).
  static bool Toggle(bool value, const std::string& text, const GuiStyle& style, float width, float height);

  struct Drawn {
    enum class Kind { Box, Label, Button, Toggle };
    Kind kind = Kind::Box;
    std::string text;
    GuiRect rect;
    Color color{1, 1, 1, 1};
    bool visible = true;  // false: clipped away by its scroll view
    bool pressed = false;
  };
  // Everything drawn in the last frame that drew (the first item of a frame
  // starts its pass).
  static const std::vector<Drawn>& LastPass();
  // Forgets the items and open groups of the pass under way (tests).
  static void BeginPass();
};

}  // namespace engine
