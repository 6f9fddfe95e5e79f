#include "creature_ai/CreatureBeastLink.h"

#include <limits>

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/StatMath.h"
#include "world/badges/QmLizhiStateView.h"

namespace qmgame {

void CreatureBeastLink::addXiuWei(int64_t amount, int32_t playerLevel) {
  CreatureMinds* beast = GlobalData::GetInstance().curLingshouCreatureMinds.get();
  if (!beast || !beast->qmGwInfo) return;
  QmGwInfo& b = *beast->qmGwInfo;
  int64_t sum = 0;
  if (__builtin_add_overflow(b.curXiuwei, amount, &sum)) sum = std::numeric_limits<int64_t>::max();
  b.curXiuwei = sum;
  if (b.curXiuwei < b.jinjieXiuwei) return;
  if (b.bLevel >= 18 || b.level >= playerLevel) {
    b.curXiuwei = b.jinjieXiuwei;
    return;
  }
  QmLog::Info("linshou level up ----");
  b.curXiuwei = 0;
  b.level = stat::add(b.level, 1);
  b.sLevel += 1;
  if (b.sLevel >= 10) {
    b.sLevel = 1;
    b.bLevel += 1;
  }
  b.hp = stat::add(b.hp, b.hpAdd);
  b.curHp = b.hp;
  b.mp = stat::add(b.mp, b.mpAdd);
  b.curMp = b.mp;
  b.attack = stat::add(b.attack, b.attackAdd);
  b.defend = stat::add(b.defend, b.defendAdd);
  b.allShuxing = stat::add(b.allShuxing, 4);
  // Raised first, then rebuilt: the combat copy fights at the new level at once.
  beast->setLinShouZbInfo();
  b.setJinjieXiuWei();
  if (auto* badges = beast->qmLizhiStateView.get()) badges->showLevelUp();
  CreatureOutlets::Get().save();
}

}  // namespace qmgame
