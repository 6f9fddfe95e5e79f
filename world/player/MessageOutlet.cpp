/*
 * Keeps one replaceable outlet in a function-local static and falls back to a logging one while
 * that slot is empty.
 */
#include "world/player/MessageOutlet.h"

#include "foundation/QmLog.h"

namespace qmgame {

namespace {
std::shared_ptr<MessageOutlet>& installed() {
  static std::shared_ptr<MessageOutlet> outlet;
  return outlet;
}
}  // namespace

MessageOutlet& MessageOutlet::Get() {
  static LoggingMessageOutlet logging;
  // The caller gets a bare reference that Install may invalidate, so fetch the outlet afresh for
  // each message.
  auto& outlet = installed();
  return outlet ? *outlet : static_cast<MessageOutlet&>(logging);
}

void MessageOutlet::Install(std::shared_ptr<MessageOutlet> outlet) { installed() = std::move(outlet); }

void LoggingMessageOutlet::showMessageTip(const std::string& text) { QmLog::Info("tip: " + text); }

void LoggingMessageOutlet::showBigMessageTip(const std::string& text) { QmLog::Info("big tip: " + text); }

void LoggingMessageOutlet::showInfoBox(const std::string& title, const std::string& text, Result) {
  QmLog::Info("info box: " + title + " / " + text);
}

}  // namespace qmgame
