#include "gamedata/QmFightGwInfo.h"

#include "foundation/Utf16.h"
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
  mp = item.mp;
  attack = item.attack;
  defend = item.defend;
  genHp = item.genHp;
  genMp = item.genMp;
  mingzhongHit = item.mingzhongHit;
  duoshanHit = item.duoshanHit;
  poisonHit = item.poisonHit;
  poisonAdd = item.poisonAdd;
  poisonDefend = item.poisonDefend;
  fireHit = item.fireHit;
  fireAdd = item.fireAdd;
  fireDefend = item.fireDefend;
  bingHit = item.bingHit;
  bingAdd = item.bingAdd;
  bingDefend = item.bingDefend;
  leiHit = item.leiHit;
  leiAdd = item.leiAdd;
  leiDefend = item.leiDefend;
  baojiAttack = item.baojiAttack;
  baojiHit = item.baojiHit;
  bLevel = item.bLevel;
  sLevel = item.sLevel;
}

}  // namespace qmgame
