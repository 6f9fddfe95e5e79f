/*
 * Wraps a message in its level's markup and passes it to the engine log; the level functions share
 * one writer, which checks both switches before it builds anything.
 */
#include "foundation/QmLog.h"

#include "engine/core/Log.h"

namespace qmgame {
namespace {

void Write(engine::LogLevel level, std::string_view open, std::string_view message) {
  if (!QmLog::openLog.load(std::memory_order_relaxed)) return;
  // Nothing to build while the engine drops every line anyway.
  if (!engine::Log::IsEnabled()) return;
  // Closes the tags in reverse order, size inside colour, so each `open` prefix must start exactly
  // these two, colour first.
  constexpr std::string_view kClose = "</size></color>";
  try {
    std::string line;
    line.reserve(open.size() + message.size() + kClose.size());
    line.append(open).append(message).append(kClose);
    engine::Log::Write(level, line);
  } catch (...) {
    // Logging never fails its caller.
  }
}

}  // namespace

void QmLog::Info(std::string_view message) {
  Write(engine::LogLevel::Info, "<color=#ffffffff><size=20>----qmgame info----", message);
}

void QmLog::Warning(std::string_view message) {
  Write(engine::LogLevel::Warning, "<color=#ffff00ff><size=24>----qmgame info----", message);
}

void QmLog::Error(std::string_view message) {
  Write(engine::LogLevel::Error, "<color=#ff0000ff><size=30>----qmgame error----", message);
}

}  // namespace qmgame
