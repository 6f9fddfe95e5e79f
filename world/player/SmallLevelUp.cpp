/*
 * Applies one level's gains to a fighter record in memory and, as a separate step, saves the
 * current character.
 */
#include "world/player/SmallLevelUp.h"

#include <exception>
#include <string>

#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/StatMath.h"

namespace qmgame {

void RaiseOneSmallLevel(QmGwInfo& p) {
  p.curXiuwei = 0;
  p.level = stat::add(p.level, 1);
  p.sLevel += 1;
  // Carry into the big level: sLevel 9 with bLevel 2 becomes sLevel 1 with bLevel 3.
  if (p.sLevel >= 10) {
    p.sLevel = 1;
    p.bLevel += 1;
  }
  p.hp = stat::add(p.hp, p.hpAdd);
  // Refilled after the raise, so the new maximum counts.
  p.curHp = p.hp;
  p.mp = stat::add(p.mp, p.mpAdd);
  p.curMp = p.mp;
  p.attack = stat::add(p.attack, p.attackAdd);
  p.defend = stat::add(p.defend, p.defendAdd);
  p.allShuxing = stat::add(p.allShuxing, 4);
}

void SaveCurrentCharacter(const std::string& why) {
  GlobalData& g = GlobalData::GetInstance();
  if (!g.playerData) return;
  try {
    g.SavePlayerData();
  } catch (const std::exception& e) {
    QmLog::Error((why.empty() ? std::string() : why + ": ") + "the character could not be saved: " + e.what());
  }
}

}  // namespace qmgame
