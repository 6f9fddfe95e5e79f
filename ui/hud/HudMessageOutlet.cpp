/*
 * Passes each message to a widget of the scene when one is found, and otherwise to the logging
 * outlet. Both widgets are looked up lazily and looked up again whenever the cached reference
 * tests empty, so the outlet can be installed before the widgets exist.
 */
#include "ui/hud/HudMessageOutlet.h"

#include "engine/core/Engine.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/hud/QmMessageTip.h"

namespace qmgame {

QmMessageTip* HudMessageOutlet::Tip() {
  if (!tip_) tip_ = engine::FindObjectOfType<QmMessageTip>();
  return tip_.get();
}

QmDlgInfoBoxView* HudMessageOutlet::Box() {
  if (!box_) box_ = engine::FindObjectOfType<QmDlgInfoBoxView>();
  return box_.get();
}

void HudMessageOutlet::showMessageTip(const std::string& text) {
  if (auto* tip = Tip()) {
    tip->Show(text);
    return;
  }
  // No widget took this toast, so it is recorded here to appear in the history.
  HudHistory::NoteToast(text);
  log_.showMessageTip(text);
}

void HudMessageOutlet::showBigMessageTip(const std::string& text) {
  if (auto* tip = Tip()) {
    tip->ShowBig(text);
    return;
  }
  HudHistory::NoteToast(text, true);
  log_.showBigMessageTip(text);
}

void HudMessageOutlet::showInfoBox(const std::string& title, const std::string& text, Result result) {
  if (auto* box = Box()) {
    box->Show(title, text, std::move(result));
    return;
  }
  log_.showInfoBox(title, text, std::move(result));
}

}  // namespace qmgame
