#pragma once
// The HUD's message outlet: the game's toasts, big toasts and confirm boxes
// go to the toast widget and the confirm dialog of the playing screen.
// InstallHud() installs it; it finds both widgets by type when a message
// comes (closed widgets are found too). Without them (the start and character
// screens, a test without a HUD) the message is logged as the logging outlet
// does, and a confirm box is not shown.
//
//   MessageOutlet::Get().showMessageTip("需要1W灵石");   // shown by QmMessageTip
#include <string>

#include "engine/core/Ref.h"
#include "world/player/MessageOutlet.h"

namespace qmgame {

class QmDlgInfoBoxView;
class QmMessageTip;

class HudMessageOutlet : public MessageOutlet {
 public:
  void showMessageTip(const std::string& text) override;
  void showBigMessageTip(const std::string& text) override;
  void showInfoBox(const std::string& title, const std::string& text, Result result) override;

 private:
  QmMessageTip* Tip();
  QmDlgInfoBoxView* Box();
  engine::Ref<QmMessageTip> tip_;
  engine::Ref<QmDlgInfoBoxView> box_;
  LoggingMessageOutlet log_;
};

}  // namespace qmgame
