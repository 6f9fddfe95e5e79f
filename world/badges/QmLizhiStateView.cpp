/*
 * Copies each element icon's on or off change into the bound creature record as 1 or 0.
 */
#include "world/badges/QmLizhiStateView.h"

namespace qmgame {

void QmLizhiStateView::onElement(Kind kind, bool on) {
  if (!qmGwInfo) return;
  const int32_t v = on ? 1 : 0;
  switch (kind) {
    case Kind::bing: qmGwInfo->isBing = v; break;
    case Kind::fire: qmGwInfo->isFire = v; break;
    case Kind::du: qmGwInfo->isPoison = v; break;
    case Kind::lei: qmGwInfo->isLei = v; break;
  }
}

}  // namespace qmgame
