#pragma once
// The engine log: three levels, one global on/off switch, and listeners.
//
// Safe to call from any thread. While the log is switched off every line is
// dropped (listeners see nothing). Listeners run on the thread that logged;
// a listener must not block for long.
//
// Lines reach listeners exactly as written. The echo on standard error may be
// reformatted by an echo format (the UI layer installs one that turns rich
// text tags into terminal colours, or drops them when standard error is not a
// terminal):
//
//   Log::SetEchoFormat([](std::string_view line, bool colour) { return Convert(line, colour); });
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The five kinds of a line as message listeners see it. A level listener
// sees Assert and Exception lines as errors; a plain Write of a level
// reaches message listeners as Log, Warning or Error with no stack trace.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  // A line of any kind with an optional stack trace (the caught exceptions
  // of the engine's callbacks are written as Exception).
  static void WriteMessage(LogType type, std::string_view text, std::string_view stackTrace = {});

  static void SetEnabled(bool on);
  static bool IsEnabled();

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
  // Listeners of (message, stack trace, kind); the same thread rule. Ids
  // come from the same counter as AddListener's.
  using MessageListener = std::function<void(const std::string&, const std::string&, LogType)>;
  static int AddMessageListener(MessageListener listener);
  static void RemoveMessageListener(int id) { RemoveListener(id); }

  // Whether lines are also printed on standard error (on by default).
  static void SetEcho(bool on);

  // Rewrites each echoed line; `colour` is true when standard error is a
  // terminal that takes colours (not redirected, NO_COLOR unset, TERM not
  // "dumb"). Null: lines are echoed as written.
  using EchoFormat = std::function<std::string(std::string_view line, bool colour)>;
  static void SetEchoFormat(EchoFormat format);
  // Whether standard error takes colours (decided once).
  static bool EchoTakesColour();
};

// Captures log lines for as long as it lives (tests).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> lines() const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  struct State;
  std::shared_ptr<State> state_;
  int id_;
};

}  // namespace engine
