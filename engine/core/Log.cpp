/*
 * Sends a line through one path on the calling thread: the global switch, the optional echo on
 * standard error, level listeners, then message listeners. The two write calls each derive what
 * the other kind of listener needs, a type from a level or a level from a type. The listener lists
 * share one mutex and are copied before use, so listeners run outside that lock. LogCapture is an
 * ordinary listener that collects lines in state it shares with its callback.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  // Held by shared_ptr so that a snapshot taken in Deliver keeps a listener alive when it is
  // removed during a delivery.
  std::vector<std::pair<int, std::shared_ptr<Log::Listener>>> listeners;
  std::vector<std::pair<int, std::shared_ptr<Log::MessageListener>>> messageListeners;
  int nextId = 1;
};

Registry& registry() {
  static Registry* r = new Registry();  // never torn down: threads may log during exit
  return *r;
}

std::atomic<bool> g_enabled{true};
std::atomic<bool> g_echo{true};
std::mutex g_echoMutex;
Log::EchoFormat g_echoFormat;  // under g_echoMutex

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}


LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
  }
  return LogType::Log;
}

// Three types fold into Error: an Exception line is echoed as "[error]" and reaches level
// listeners as Error, while message listeners still get Exception.
LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Log: return LogLevel::Info;
    case LogType::Warning: return LogLevel::Warning;
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception: return LogLevel::Error;
  }
  return LogLevel::Info;
}

void Deliver(LogLevel level, LogType type, std::string_view text, std::string_view stackTrace) {
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  const std::string line(text);
  const std::string trace(stackTrace);
  if (g_echo.load(std::memory_order_relaxed)) {
    // Keeps the format from being replaced while it runs. The mutex is not recursive, so a format
    // must not log or call SetEchoFormat itself.
    std::lock_guard lock(g_echoMutex);
    std::string shown = line;
    if (g_echoFormat) {
      try {
        shown = g_echoFormat(line, Log::EchoTakesColour());
      } catch (...) {
        // Echo the line as written.
      }
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), shown.c_str());
  }
  std::vector<std::shared_ptr<Log::Listener>> snapshot;
  std::vector<std::shared_ptr<Log::MessageListener>> messageSnapshot;
  {
    // Only the pointers are copied under the lock; the calls come after it, so a listener may
    // itself add or remove listeners without deadlock. One added during a delivery first sees a
    // later line.
    std::lock_guard lock(registry().mutex);
    for (auto& [id, l] : registry().listeners) snapshot.push_back(l);
    for (auto& [id, l] : registry().messageListeners) messageSnapshot.push_back(l);
  }
  for (auto& l : snapshot) {
    try {
      (*l)(level, line);
    } catch (...) {
      // A failing listener must not take the caller down with it.
    }
  }
  for (auto& l : messageSnapshot) {
    try {
      (*l)(line, trace, type);
    } catch (...) {
    }
  }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) { Deliver(level, TypeOf(level), text, {}); }

void Log::WriteMessage(LogType type, std::string_view text, std::string_view stackTrace) {
  Deliver(LevelOf(type), type, text, stackTrace);
}


void Log::SetEnabled(bool on) { g_enabled = on; }
bool Log::IsEnabled() { return g_enabled; }
void Log::SetEcho(bool on) { g_echo = on; }

void Log::SetEchoFormat(EchoFormat format) {
  std::lock_guard lock(g_echoMutex);
  g_echoFormat = std::move(format);
}

bool Log::EchoTakesColour() {
  static const bool colour = [] {
    // A NO_COLOR that is set but empty does not turn colour off, and an unset TERM leaves it on.
    if (!::isatty(STDERR_FILENO)) return false;
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour && *noColour) return false;
    const char* term = std::getenv("TERM");
    return !(term && std::strcmp(term, "dumb") == 0);
  }();
  return colour;
}

int Log::AddListener(Listener listener) {
  std::lock_guard lock(registry().mutex);
  const int id = registry().nextId++;
  registry().listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
  return id;
}

// Both lists draw ids from one counter, so at most one entry matches, and an unknown id changes
// nothing. A delivery that has already taken its snapshot may still call the listener after this
// returns.
void Log::RemoveListener(int id) {
  std::lock_guard lock(registry().mutex);
  auto& v = registry().listeners;
  v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
  auto& m = registry().messageListeners;
  m.erase(std::remove_if(m.begin(), m.end(), [id](auto& p) { return p.first == id; }), m.end());
}

int Log::AddMessageListener(MessageListener listener) {
  std::lock_guard lock(registry().mutex);
  const int id = registry().nextId++;
  registry().messageListeners.emplace_back(id, std::make_shared<MessageListener>(std::move(listener)));
  return id;
}

struct LogCapture::State {
  mutable std::mutex mutex;
  std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
  auto s = state_;
  // The lambda holds its own shared_ptr to the state rather than this, so a delivery that outlasts
  // the LogCapture still writes to live memory.
  id_ = Log::AddListener([s](LogLevel level, const std::string& text) {
    std::lock_guard lock(s->mutex);
    s->lines.push_back({level, text});
  });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard lock(state_->mutex);
  return state_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(state_->mutex);
  for (auto& l : state_->lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  std::lock_guard lock(state_->mutex);
  state_->lines.clear();
}

}  // namespace engine
