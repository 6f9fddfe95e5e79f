/*
 * Adds an untimed meditation icon to the timed badges, which stays until it is closed or
 * everything is reset.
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

void QmPlayerLizhiStateView::Start() {
  BadgeIcons::Start();
  // The base class does not know this icon, so it is hidden separately.
  if (daZuo) daZuo->SetActive(false);
}

void QmPlayerLizhiStateView::showDaZuo() {
  QmLog::Info("showDaZuo");
  if (daZuo) daZuo->SetActive(true);
}

void QmPlayerLizhiStateView::closeDaZuo() {
  QmLog::Info("closeDaZuo");
  if (daZuo) daZuo->SetActive(false);
}

void QmPlayerLizhiStateView::hideAllState() {
  hideIcons();
  if (daZuo) daZuo->SetActive(false);
  // Drops the pending ticks too, so none from before the reset closes an icon shown afterwards.
  if (TimerManager* t = timers()) t->CleanTimer();
}

bool QmPlayerLizhiStateView::isDaZuoShown() const { return daZuo && daZuo->activeSelf(); }

}  // namespace qmgame
