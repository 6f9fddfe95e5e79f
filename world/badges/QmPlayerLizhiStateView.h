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
#include "world/player/PlayerViews.h"

namespace qmgame {

class QmPlayerLizhiStateView : public BadgeIcons, public PlayerBadges {
 public:
  engine::LazyRef<engine::GameObject> daZuo;

  void showBing(float seconds) override { BadgeIcons::showBing(seconds); }
  void showFire(float seconds) override { BadgeIcons::showFire(seconds); }
  void showDu(float seconds) override { BadgeIcons::showDu(seconds); }
  void showLei(float seconds) override { BadgeIcons::showLei(seconds); }
  void showLevelUp() override { BadgeIcons::showLevelUp(); }
  void showDaZuo() override;
  void closeDaZuo() override;
  void hideAllState() override;
  bool isDaZuoShown() const;

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
};

}  // namespace qmgame
