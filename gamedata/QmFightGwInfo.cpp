/*
 * Turns a full stat sheet into an arena snapshot, with names and skills taken from the current
 * character or from the sheet itself; QmGwInfo::setFightGwInfo loads such a snapshot back.
 */
#include "gamedata/QmFightGwInfo.h"

#include "foundation/Utf16.h"
#include "gamedata/FightStatsCopy.h"
#include "gamedata/GlobalData.h"
#include "gamedata/ItemEnums.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/QmZbInfo.h"
#include "gamedata/StatMath.h"
#include "gamedata/tables/QmSkillInfoArray.h"

namespace qmgame {

namespace {
// Worn slot of the weapon (a slot kind's worn slot is its value - 1).
constexpr std::size_t kWeaponSlot = static_cast<std::size_t>(QmZbType::wq) - 1;
}  // namespace

void QmFightGwInfo::setFightGwInfo(const QmGwInfo& item, bool isPlayer) {
  xiuGwName = item.name;
  if (isPlayer) {
    if (const auto& player = GlobalData::GetInstance().playerData) {
      xiuGwName = player->xiuName;
      if (player->useZBeiArray.size() > kWeaponSlot && player->useZBeiArray[kWeaponSlot])
        wqName = player->useZBeiArray[kWeaponSlot]->name;
      const QmSkillInfoArray& skills = QmSkillInfoArray::GetInstance();
      for (const std::string& name : player->useActionArray) {
        // Empty and one-unit bar entries are passed over before the table lookup. Names are
        // appended, so a reused snapshot would keep its earlier skills.
        if (utf16Length(name) >= 2 && skills.getSkillInfo(name)) skillArray.push_back(name);
      }
    }
  } else {
    skillArray = item.skillArray;
  }
  // The return trip takes hp over unchanged, so it is doubled once.
  hp = stat::mul(item.hp, 2);
  copySharedFightStats(*this, item);
}

}  // namespace qmgame
