#pragma once
// MessageOutlet: where the game's toasts, big toasts and confirm boxes go.
// Every subsystem raises them through PlayerControl (showMessageTip and
// friends), which forwards here; the HUD installs its views once at start-up.
// Until then (and in tests that install nothing) the messages are logged.
//
//   MessageOutlet::Install(std::make_shared<HudMessages>());   // once, at start-up
//   MessageOutlet::Get().showMessageTip("灵石不足");
//
// Rules: Install(nullptr) puts the logging outlet back. The result callback
// of showInfoBox gets 0 when the player presses OK (another value otherwise);
// an empty callback means a plain information box.
#include <functional>
#include <memory>
#include <string>

namespace qmgame {

class MessageOutlet {
 public:
  using Result = std::function<void(int)>;
  virtual ~MessageOutlet() = default;

  // One small toast line.
  virtual void showMessageTip(const std::string& text) = 0;
  // The big line across the screen.
  virtual void showBigMessageTip(const std::string& text) = 0;
  // The confirm dialog.
  virtual void showInfoBox(const std::string& title, const std::string& text, Result result) = 0;

  // The installed outlet, or the logging one.
  static MessageOutlet& Get();
  static void Install(std::shared_ptr<MessageOutlet> outlet);
};

// Writes each message to the game log ("tip: ...", "big tip: ...",
// "info box: title / text"); the one in place until the HUD installs its own.
class LoggingMessageOutlet : public MessageOutlet {
 public:
  void showMessageTip(const std::string& text) override;
  void showBigMessageTip(const std::string& text) override;
  void showInfoBox(const std::string& title, const std::string& text, Result result) override;
};

}  // namespace qmgame
