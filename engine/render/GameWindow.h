#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, the GUI, and the
// world renderer. Window events become input events (engine::Input) with the
// bottom-left origin; the window's size is the Screen's.
//
//   engine::Runner::SetWindowFactory(engine::GameWindow::Factory());
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runner.h"
#include "engine/input/Input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GlRenderer;

class GameWindow : public Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  // Opens the window (hidden from nothing: a real one, also under Xvfb);
  // null with `error` set when SDL, the GL context, the shaders or the font
  // cannot be had.
  static std::unique_ptr<GameWindow> Open(const RunOptions& options, std::string* error);
  static Runner::WindowFactory Factory();
  // The open window, or null (headless).
  static GameWindow* Current();

  ~GameWindow() override;

  // A window position (SDL: points, top-left origin) as Screen pixels with
  // the bottom-left origin, for a window of windowW x windowH points.
  static Vector2 ToPixels(float x, float y, int windowW, int windowH);
  // The key of an SDL scancode (KeyCode::None for keys the game has no use for).
  static KeyCode KeyFromScancode(int scancode);

  bool PumpEvents() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;

  // Called by the render system: the world and the GUI frame's start, then
  // the GUI, the joystick, presenting.
  void BeginFrame();
  void EndFrame();

 private:
  GameWindow() = default;
  void HandleEvent(const SDL_Event& e);
  int FingerId(long long sdlFinger, bool add);
  void DrawJoystick();
  void Capture();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  bool capture_ = false;
  int captureW_ = 0, captureH_ = 0;
  std::vector<unsigned char> pixels_;  // last presented frame, bottom row first
  std::vector<long long> fingers_;     // SDL finger ids by our id (-1: free)
  bool relative_ = false;
};

}  // namespace engine
