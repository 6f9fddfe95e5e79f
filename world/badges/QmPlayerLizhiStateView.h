#pragma once
// QmPlayerLizhiStateView: the badges over the player (element icons,
// level-up and the meditation icon). It only shows icons; the player's
// status flags belong to the status panel.
//
//   badges->showDaZuo();        // until closeDaZuo or hideAllState
//   badges->hideAllState();     // the respawn: every icon off, every badge timer gone
//
// Rules: it sits on an object of its own over the player (a child with its
// own TimerManager), so hideAllState never removes the player controller's
// timers. Scene fields as BadgeIcons, plus "daZuo".
#include "world/badges/BadgeIcons.h"

namespace qmgame {

class QmPlayerLizhiStateView : public BadgeIcons {
 public:
  engine::Ref<engine::GameObject> daZuo;

  void showDaZuo();
  void closeDaZuo();
  void hideAllState();
  bool isDaZuoShown() const;

  void ReadFields(const engine::FieldReader& fields) override;
  void Start() override;
};

}  // namespace qmgame
