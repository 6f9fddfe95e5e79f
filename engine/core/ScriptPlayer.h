#pragma once
// Input scripts: one action a line, run in order over the frames.
//
//   # comment
//   wait 1.5             let 1.5 s of frames pass
//   dump state.json      write the game state (see SetDumpProvider)
//   quit                 stop the run
//
// Engine areas add actions (key, joystick, touch, tap, drag) with
// ScriptPlayer::RegisterAction. An action returns how many seconds to let
// pass before the next line; it throws std::runtime_error on bad arguments.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class ScriptPlayer {
 public:
  using Action = std::function<float(const std::vector<std::string>& args)>;
  static void RegisterAction(const std::string& name, Action action);
  static bool HasAction(const std::string& name);
  // What "dump" writes; the default is the engine's own view (scenes, objects).
  static void SetDumpProvider(std::function<nlohmann::json()> provider);
  static nlohmann::json Dump();

  // Reads the script; false with `error` set when it cannot be read or names
  // an unknown action (nothing runs then).
  bool Load(const std::filesystem::path& file, std::string* error);
  bool LoadText(const std::string& text, std::string* error);

  // Called once a frame before the engine's tick; runs every line that is due.
  void Step(float frameSeconds);
  bool finished() const { return next_ >= lines_.size() && waitLeft_ <= 0; }
  int errors() const { return errors_; }

 private:
  struct Line {
    int number;
    std::string action;
    std::vector<std::string> args;
  };
  std::vector<Line> lines_;
  size_t next_ = 0;
  float waitLeft_ = 0;
  int errors_ = 0;
};

}  // namespace engine
