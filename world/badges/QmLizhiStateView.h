#pragma once
// QmLizhiStateView: the badges over a monster or spirit beast, and the owner
// of the creature's timed status flags: an element icon that shows sets the
// matching flag on the bound combat record (isBing, isFire, isPoison, isLei)
// to 1, and the tick that hides it sets it back to 0, so the creature burns,
// poisons or slows exactly as long as the badge is up.
//
//   view->setQmGwInfo(minds->qmUseZbGwInfo);
//   view->showBing(3);     // isBing = 1 for 3 s
//
// Rules: a call before a record is bound only shows the icon. Scene fields
// as BadgeIcons.
#include <memory>

#include "gamedata/QmGwInfo.h"
#include "world/badges/BadgeIcons.h"

namespace qmgame {

class QmLizhiStateView : public BadgeIcons {
 public:
  std::shared_ptr<QmGwInfo> qmGwInfo;

  void setQmGwInfo(std::shared_ptr<QmGwInfo> record) { qmGwInfo = std::move(record); }

 protected:
  void onElement(Kind kind, bool on) override;
};

}  // namespace qmgame
