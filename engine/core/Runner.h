#pragma once
// Runs the frame loop for the executable: headless at a fixed frame time or
// in a window, for a number of frames or until quit, replaying an input
// script. The first frame loads the first scene; the script's first line
// runs in the frame after, so it finds the scene built and started. A first
// scene that does not load ends the run with exit code 2, and so does a data
// folder another running process holds (FolderLock: two games on one folder
// would undo each other's saves).
//
// The command line and the script actions are listed by Usage() (--help);
// the executable registers everything, then hands over the command line:
//
//   engine::Runner::SetDefaultScene("Title");
//   return engine::Runner::Main(argc, argv);
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct RunOptions {
  bool help = false;
  bool headless = false;
  std::filesystem::path dataDir;
  long long frames = -1;
  std::filesystem::path script;
  std::string scene;
  std::filesystem::path assets;
  float frameTime = 1.0f / 60.0f;
  // Set by --frame-time: a windowed run then steps that fixed time too, so a
  // scripted run under load plays the same as on an idle machine.
  bool fixedFrameTime = false;
  std::filesystem::path screenshot;
  int width = 0, height = 0;  // --size; 0: the window's default
  // --seed: every random stream of the run (Random::SeedAll) starts from it,
  // so one script with one seed and frame time plays the same each time.
  std::optional<uint32_t> seed;
};

// Parses the command line; nullopt with `error` set on a bad one (an
// unknown option, a missing value, a number that is not whole, finite and
// in range).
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
  // The first scene when --scene is not given (none until set).
  static void SetDefaultScene(std::string name);
  // A line of the "controls" part of Usage() (a key and what it does); the
  // same line twice is listed once.
  static void AddControlsHelp(std::string line);
  // Every option and every registered script action with its syntax, then
  // the controls.
  static std::string Usage();
  // Parses the command line and runs: --help prints Usage() and returns 0;
  // a bad command line prints the error and Usage() and returns 2.
  static int Main(int argc, char** argv);
  // Returns the process exit code.
  static int Run(const RunOptions& options);
};

}  // namespace engine
