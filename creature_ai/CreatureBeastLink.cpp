/*
 * Adds a grant to the deployed beast's stored record and, once the threshold is reached, either
 * raises it one level or holds it at the threshold. Without a beast or an own record, nothing
 * happens.
 */
#include "creature_ai/CreatureBeastLink.h"

#include <limits>

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "world/badges/QmLizhiStateView.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame {

void CreatureBeastLink::addXiuWei(int64_t amount, int32_t playerLevel) {
  CreatureMinds* beast = GlobalData::GetInstance().curLingshouCreatureMinds.get();
  QmGwInfo* own = beast ? beast->ownRecord() : nullptr;
  if (!own) return;
  QmGwInfo& b = *own;
  int64_t sum = 0;
  // A sum past the 64-bit range is held at the maximum instead of wrapping.
  if (__builtin_add_overflow(b.curXiuwei, amount, &sum)) sum = std::numeric_limits<int64_t>::max();
  b.curXiuwei = sum;
  if (b.curXiuwei < b.jinjieXiuwei) return;
  // At a level limit the surplus is dropped: with a threshold of 100, 90 plus 30 is stored as 100.
  if (b.bLevel >= 18 || b.level >= playerLevel) {
    b.curXiuwei = b.jinjieXiuwei;
    return;
  }
  QmLog::Info("linshou level up ----");
  RaiseOneSmallLevel(b);
  // Raised first, then rebuilt: the combat copy fights at the new level at once.
  beast->setLinShouZbInfo();
  b.setJinjieXiuWei();
  if (auto* badges = beast->badges()) badges->showLevelUp();
  CreatureOutlets::Get().save();
}

}  // namespace qmgame
