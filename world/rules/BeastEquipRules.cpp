/*
 * Moves equipment between the character's bag and a beast's own slots in two steps. The check
 * functions find the places and return them as indexes, and the apply functions act on those
 * indexes with little more than bounds tests. The bag and the beast must therefore stay unchanged
 * between a check and its apply.
 */
#include "world/rules/BeastEquipRules.h"

#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"
#include "world/rules/BeastRules.h"
#include "world/rules/EquipRules.h"

namespace qmgame::rules {

bool beastSlotEmpty(const std::shared_ptr<QmZbInfo>& slot) { return !slot || !slot->baseArray; }

std::size_t firstFreeBeastSlot(const QmGwInfo& beast) {
  // A slot array shorter than kOwnSlots counts as having empty slots at its end: one real piece in
  // an array of size 1 gives slot 1. The size test must come first, as it guards the access.
  for (std::size_t i = 0; i < QmGwInfo::kOwnSlots; ++i)
    if (i >= beast.useZhuangbeiArray.size() || beastSlotEmpty(beast.useZhuangbeiArray[i])) return i;
  return QmGwInfo::kOwnSlots;
}

BeastWearOutcome checkBeastWear(const PlayerData& pd, const QmGwInfo& beast, const std::shared_ptr<QmZbInfo>& piece) {
  BeastWearOutcome out;
  if (!piece) return out;
  if (!holdsBeast(pd, &beast)) {
    QmLog::Warning("ls use zb: " + beast.name + " is not one of the character's beasts");
    return out;
  }
  // The grid slot shows the bag's own record; a refilled bag may hold it elsewhere.
  std::size_t i = 0;
  while (i < pd.zhuangBeiArray.size() && pd.zhuangBeiArray[i] != piece) ++i;
  // The pointer did not match any entry, so look for the same uid; an index past the end means the
  // piece is gone.
  if (i >= pd.zhuangBeiArray.size()) i = findInBag(pd, piece->uid);
  if (i >= pd.zhuangBeiArray.size()) return out;
  if (piece->levelType > beast.bLevel) {
    out.toast = rankRefusal(piece->levelType);
    return out;
  }
  const std::size_t slot = firstFreeBeastSlot(beast);
  if (slot >= QmGwInfo::kOwnSlots) {
    out.toast = kBeastSlotsFull;
    return out;
  }
  out.ok = true;
  out.bagIndex = i;
  out.slot = slot;
  return out;
}

void applyBeastWear(PlayerData& pd, QmGwInfo& beast, const BeastWearOutcome& out) {
  if (!out.ok || out.bagIndex >= pd.zhuangBeiArray.size() || out.slot >= QmGwInfo::kOwnSlots) return;
  // Fills a short array with null slots, so that out.slot can be written.
  if (beast.useZhuangbeiArray.size() < QmGwInfo::kOwnSlots) beast.useZhuangbeiArray.resize(QmGwInfo::kOwnSlots);
  // Clone before the erase below, which shifts later entries and would make bagIndex name another
  // piece.
  beast.useZhuangbeiArray[out.slot] = QmDeepCopyTool::DeepClone(pd.zhuangBeiArray[out.bagIndex]);
  pd.zhuangBeiArray.erase(pd.zhuangBeiArray.begin() + static_cast<std::ptrdiff_t>(out.bagIndex));
}

BeastTakeOffOutcome checkBeastTakeOff(const PlayerData& pd, const QmGwInfo& beast, std::size_t slot,
                                      const BagCaps& caps) {
  BeastTakeOffOutcome out;
  if (!holdsBeast(pd, &beast)) {
    QmLog::Warning("ls quxia zb: " + beast.name + " is not one of the character's beasts");
    return out;
  }
  if (slot >= QmGwInfo::kOwnSlots || slot >= beast.useZhuangbeiArray.size() ||
      beastSlotEmpty(beast.useZhuangbeiArray[slot]))
    return out;
  if (static_cast<int64_t>(pd.zhuangBeiArray.size()) >= int64_t{caps.equipment}) return out;
  out.ok = true;
  out.slot = slot;
  return out;
}

// Does not test the bag's cap again; that rests on checkBeastTakeOff having just passed.
void applyBeastTakeOff(PlayerData& pd, QmGwInfo& beast, const BeastTakeOffOutcome& out) {
  if (!out.ok || out.slot >= beast.useZhuangbeiArray.size() || !beast.useZhuangbeiArray[out.slot]) return;
  pd.zhuangBeiArray.push_back(QmDeepCopyTool::DeepClone(beast.useZhuangbeiArray[out.slot]));
  beast.useZhuangbeiArray[out.slot] = nullptr;
}

}  // namespace qmgame::rules
