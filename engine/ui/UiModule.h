#pragma once
// The UI toolkit's part of the engine.
//
// InstallUi() (idempotent) registers the widget components for scene and
// template files (RectTransform, Canvas, CanvasGroup, Image, Text, Button,
// Toggle, Slider, Dropdown, GridLayoutGroup, VerticalLayoutGroup,
// HorizontalLayoutGroup, Widget), the methods scene bindings may call on
// them ("Show", "Close", "Press", "SetIsOn", "SetValue"), the script
// actions below, shows world canvases through the main camera (see
// UiSystem::SetWorldToScreen), and makes the UI system part of the engine.
//
// Script actions:
//   tap PATH          a click at the centre of the element at PATH (a path of
//                     names, see uipath::Find); the next line runs once the
//                     click has happened
//   drag FROM TO      press at FROM, move to TO over five frames and release
//                     there; FROM and TO are paths or pixel points "X,Y"
//                     (bottom-left origin); the next line runs after the release
// Both use finger 0; a tap or drag given while another is under way follows it.
namespace engine {

void InstallUi();

}  // namespace engine
