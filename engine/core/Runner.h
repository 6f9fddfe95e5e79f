#pragma once
// Runs the frame loop for the executable: headless at a fixed frame time or
// in a window, for a number of frames or until quit, replaying an input
// script.
//
// Command line:
//   --headless          no window; every frame is --frame-time seconds
//   --data-dir DIR      persistent-data folder
//   --frames N          stop after N frames
//   --script FILE       replay an input script (see ScriptPlayer.h)
//   --scene NAME        first scene (default: the build's first scene)
//   --assets DIR        asset folder
//   --frame-time S      headless frame time (default 1/60)
//   --screenshot FILE   with --frames N: write a PNG of frame N (window only)
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
  bool headless = false;
  std::filesystem::path dataDir;
  long long frames = -1;
  std::filesystem::path script;
  std::string scene;
  std::filesystem::path assets;
  float frameTime = 1.0f / 60.0f;
  std::filesystem::path screenshot;
};

// Parses the command line; nullopt with `error` set on a bad one.
std::optional<RunOptions> ParseRunOptions(int argc, char** argv, std::string* error);

// The window of a windowed run (made by the render area).
class Window {
 public:
  virtual ~Window() = default;
  // Handles the window's events; false once the user closed it.
  virtual bool PumpEvents() = 0;
  // Writes the last presented frame as PNG.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string* error) = 0;
};

class Runner {
 public:
  using WindowFactory = std::function<std::unique_ptr<Window>(const RunOptions&, std::string* error)>;
  static void SetWindowFactory(WindowFactory f);
  // The first scene when --scene is not given.
  static void SetDefaultScene(std::string name);
  // Returns the process exit code.
  static int Run(const RunOptions& options);
};

}  // namespace engine
