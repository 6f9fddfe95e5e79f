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

}  // namespace engine
