/*
 * Puts text on ImGui's foreground draw list, above the GUI's windows. OnGUI converts the
 * component's own position through Gui::ToGui, while Draw takes a rectangle already in ImGui
 * points; both return early without an open frame or text.
 */
#include "engine/render/GuiLabel.h"

#include <imgui.h>

#include "engine/core/FieldReader.h"
#include "engine/render/Gui.h"

namespace engine {

void GuiLabel::ReadFields(const FieldReader& f) {
  f.Read("text", text);
  f.Read("position", position);
  f.Read("color", color);
  f.Read("size", size);
}

void GuiLabel::OnGUI() {
  if (!Gui::FrameOpen() || text.empty()) return;
  const Vector2 p = Gui::ToGui(position);
  const ImU32 c = ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
  ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), size, ImVec2(p.x, p.y), c, text.c_str());
}

void GuiLabel::Draw(const Rect& rect, const std::string& text, float size, const Color& color, int anchor,
                    bool bold) {
  if (!Gui::FrameOpen() || text.empty()) return;
  ImFont* font = ImGui::GetFont();
  // The measured width is capped by rect.width, so centring or right-aligning a long text never
  // pushes its start left of the rectangle.
  const ImVec2 extent = font->CalcTextSizeA(size, rect.width, 0, text.c_str());
  // Anchors count row by row: 5 gives column 2 and row 1, the middle of the right edge.
  const int column = anchor % 3, row = anchor / 3;
  const float x = rect.x + (column == 0 ? 0 : column == 1 ? (rect.width - extent.x) / 2 : rect.width - extent.x);
  const float y = rect.y + (row == 0 ? 0 : row == 1 ? (rect.height - extent.y) / 2 : rect.height - extent.y);
  const ImU32 c = ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
  ImDrawList* list = ImGui::GetForegroundDrawList();
  list->AddText(font, size, ImVec2(x, y), c, text.c_str());
  if (bold) list->AddText(font, size, ImVec2(x + 1, y), c, text.c_str());
}

}  // namespace engine
