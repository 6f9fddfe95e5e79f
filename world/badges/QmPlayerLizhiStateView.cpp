/*
 * Adds an untimed meditation icon to the timed ones inherited from BadgeIcons, shown and hidden
 * through the same lazy-part helper.
 */
#include "world/badges/QmPlayerLizhiStateView.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"

namespace qmgame {

void QmPlayerLizhiStateView::ReadFields(const engine::FieldReader& f) {
  BadgeIcons::ReadFields(f);
  f.ReadRef("daZuo", daZuo);
}

void QmPlayerLizhiStateView::Awake() {
  BadgeIcons::Awake();
  SetShown(daZuo, false);
}

void QmPlayerLizhiStateView::showDaZuo() {
  QmLog::Info("showDaZuo");
  SetShown(daZuo, true);
}

void QmPlayerLizhiStateView::closeDaZuo() {
  QmLog::Info("closeDaZuo");
  SetShown(daZuo, false);
}

void QmPlayerLizhiStateView::hideAllState() {
  hideIcons();
  SetShown(daZuo, false);
  // hideIcons leaves timers pending, so they are dropped here; an old level-up tick could
  // otherwise hide an icon shown anew.
  if (TimerManager* t = timers()) t->CleanTimer();
}

bool QmPlayerLizhiStateView::isDaZuoShown() const { return daZuo.peek() && daZuo.peek()->activeSelf(); }

}  // namespace qmgame
