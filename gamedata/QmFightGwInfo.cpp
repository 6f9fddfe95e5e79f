#include "gamedata/QmFightGwInfo.h"

#include "foundation/Utf16.h"
#include "gamedata/FightStatsCopy.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/StatMath.h"

namespace qmgame {

void QmFightGwInfo::setFightGwInfo(const QmGwInfo& item, bool isPlayer,
                                   const FightSnapshotPlayer* player) {
  xiuGwName = item.name;
  if (isPlayer) {
    if (player) {
      xiuGwName = player->raceName;
      if (player->weapon) wqName = player->weapon->name;
      for (const std::string& name : player->actionNames) {
        if (utf16Length(name) >= 2 && player->isSkill && player->isSkill(name))
          skillArray.push_back(name);
      }
    }
  } else {
    skillArray = item.skillArray;
  }
  hp = stat::mul(item.hp, 2);
  copySharedFightStats(*this, item);
}

}  // namespace qmgame
