#pragma once
// A description of the UI as it stands, for script dumps and end-to-end
// tests: one entry per element, in drawing order, with its path, where it is,
// its alpha after groups and widgets, and what it shows:
//   {"path": "Canvas/Bag/Title", "rect": [x, y, w, h], "alpha": 1,
//    "text": "菜单", "sprite": "...", "fill": 0.5, "widget": "Shown",
//    "value": 0.3, "isOn": true, "interactable": true}
// Members that do not apply are left out; "rect" is in pixels for overlay
// canvases and canvas units for world canvases (which also have "world": true).
#include <nlohmann/json.hpp>

#include "engine/ui/Widget.h"

namespace engine::uidump {

// A widget state's name as the dumps write it: "Closed", "Showing", "Shown"
// or "Closing".
const char* StateName(Widget::State s);

// Only elements with some alpha left when visibleOnly.
nlohmann::json Describe(bool visibleOnly = true);

}  // namespace engine::uidump
