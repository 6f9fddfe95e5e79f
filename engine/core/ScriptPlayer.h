#pragma once
// Input scripts: one action a line, run in order over the frames.
//
//   # comment
//   wait 1.5             let 1.5 s of frames pass
//   dump state.json      write the state dump (see DumpSections.h)
//   quit                 stop the run
//   key "left shift" 1   an argument with spaces is written in double quotes
//
// Engine areas and game subsystems add actions (key, joystick, touch, tap,
// drag, ...) with RegisterAction, each with its one-line syntax for --help:
//
//   engine::ScriptPlayer::RegisterAction("heal", "heal AMOUNT", [](const auto& a) {
//     Heal(engine::ScriptPlayer::Number(a.at(0), "amount")); return 0.0f; });
//
// An action returns how many seconds to let pass before the next line; it
// throws std::runtime_error on bad arguments. Numbers are read with Number,
// Seconds and Integer, which take the whole argument, finite and in range,
// or throw. A failing line is an error naming its number; the script goes on
// and the run ends non-zero.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class ScriptPlayer {
 public:
  using Action = std::function<float(const std::vector<std::string>& args)>;
  struct ActionInfo {
    std::string name;
    std::string syntax;  // one line, e.g. "wait SECONDS"
  };
  static void RegisterAction(const std::string& name, std::string syntax, Action action);
  static bool HasAction(const std::string& name);
  // Every registered action, by name.
  static std::vector<ActionInfo> Actions();

  // Argument readers for actions; `what` names the argument in the error.
  static float Number(const std::string& text, const char* what);
  // A Number from 0 to kMaxSeconds (an hour, as the longest --frame-time).
  static constexpr float kMaxSeconds = 3600;
  static float Seconds(const std::string& text);
  static int Integer(const std::string& text, const char* what, int lo, int hi);

  // Reads the script; false with `error` set when it cannot be read, names
  // an unknown action or has an unclosed quote (nothing runs then). A UTF-8
  // byte-order mark at the start is dropped.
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
