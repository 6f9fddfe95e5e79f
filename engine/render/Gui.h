#pragma once
// The immediate-mode GUI (Dear ImGui) of a windowed run: its context, the
// Chinese font, and the frame that OnGUI code draws into.
//
// Between the renderer's OnRender and OnPresent of a windowed frame an ImGui
// frame is open: component OnGUI and system OnGui code may call ImGui then
// (check Gui::FrameOpen() first; headless runs never open one). Positions
// given to ImGui are top-left-origin points; Gui::ToGui converts from the
// engine's bottom-left-origin pixels.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Gui {
 public:
  // The default Chinese font of the game.
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr float kFontSize = 22;

  // The font file: $QM_FONT when set, else kDefaultFont; nullopt with a
  // message naming the file and the package to install when it is missing.
  static std::optional<std::filesystem::path> FindFont(std::string* error);

  static bool FrameOpen();
  // An ImGui window is under the mouse / an ImGui text field has the focus:
  // presses and keys then belong to the GUI, not to the game.
  static bool WantsMouse();
  static bool WantsTextInput();
  // Pixels with a bottom-left origin to ImGui points (top-left origin).
  static Vector2 ToGui(const Vector2& pixels);

  // ---- used by the window ----
  // Makes the ImGui context with its SDL2 and OpenGL3 back ends and the
  // font; false with `error` set on failure (a missing font among others).
  static bool Init(void* sdlWindow, void* glContext, std::string* error);
  static void Shutdown();
  static bool ProcessEvent(const void* sdlEvent);
  static void BeginFrame();
  static void EndFrame();  // renders the frame's draw data
};

}  // namespace engine
