// Worn equipment applied to stat sheets, and the stat texts of a character.
#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/ZbApply.h"

namespace qmgame {

void PlayerData::UseZhuangBeiData(QmGwInfo& sheet) const {
  zbapply::applyWorn(sheet, useZBeiArray, kWornSlots, zbapply::Unrolled::statsOnly);
}

void PlayerData::UseGwSlefZBeiData(QmGwInfo& sheet) const {
  zbapply::applyWorn(sheet, sheet.useZhuangbeiArray, 3, zbapply::Unrolled::skip);
  // The beast strength belongs to the character being played, whoever asks.
  const PlayerData* current = GlobalData::GetInstance().playerData.get();
  if (current && current->playerInfo)
    zbapply::scaleBeast(sheet, current->playerInfo->id, current->linshouAttack);
}

namespace {
QmGwInfo combatCopy(const PlayerData& pd) {
  QmGwInfo copy = pd.playerInfo ? QmDeepCopyTool::Copy(*pd.playerInfo) : QmGwInfo();
  pd.UseZhuangBeiData(copy);
  return copy;
}
}  // namespace

std::string PlayerData::getPlayerDetailStr() const { return zbapply::detailText(combatCopy(*this)); }

std::string PlayerData::getPlayerZbDetailStr() const { return zbapply::equipmentBagText(combatCopy(*this)); }

std::string PlayerData::getLsDetailStr(const QmGwInfo& sheet) const { return zbapply::detailText(sheet); }

}  // namespace qmgame
