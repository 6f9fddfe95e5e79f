/*
 * Finds the bag entry or worn slot an action concerns, records it as an index in an outcome, and
 * lets the matching apply function move the piece. Those indexes hold only for the arrays as they
 * stood at the check, so an outcome has to be applied before the bag or the worn slots change
 * again. The apply functions retest ok and the index they take a piece from, but neither the rank
 * nor the room in the bag.
 */
#include "world/rules/EquipRules.h"

#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"
#include "world/rules/ShopRules.h"

namespace qmgame::rules {

std::size_t findInBag(const PlayerData& pd, const std::string& uid) {
  const auto& bag = pd.zhuangBeiArray;
  for (std::size_t i = 0; i < bag.size(); ++i)
    if (bag[i] && bag[i]->uid == uid) return i;
  return bag.size();
}

std::string rankRefusal(int32_t levelType) {
  if (levelType == 4) return "元婴期以上可用";
  if (levelType == 3) return "结丹期以上可用";
  return "筑基期以上可用";
}

EquipOutcome checkEquip(const PlayerData& pd, const std::shared_ptr<QmZbInfo>& piece) {
  EquipOutcome out;
  if (!piece) return out;
  const std::size_t i = findInBag(pd, piece->uid);
  if (i >= pd.zhuangBeiArray.size()) return out;
  // Without a playerInfo the rank counts as 0: a piece of levelType 1 is then refused, one of
  // levelType 0 passes.
  const int32_t rank = pd.playerInfo ? pd.playerInfo->bLevel : 0;
  if (piece->levelType > rank) {
    out.toast = rankRefusal(piece->levelType);
    return out;
  }
  const int type = static_cast<int>(piece->zbType);
  if (type < 1 || type > static_cast<int>(PlayerData::kWornSlots)) {
    QmLog::Warning("equip: " + piece->name + " has no worn slot (zbType " + std::to_string(type) + ")");
    return out;
  }
  out.ok = true;
  out.bagIndex = i;
  out.wornIndex = static_cast<std::size_t>(type - 1);
  // The worn array may still be shorter than kWornSlots, so the index is tested before the slot is
  // read; applyEquip grows the array.
  out.swaps = out.wornIndex < pd.useZBeiArray.size() && pd.useZBeiArray[out.wornIndex] != nullptr;
  return out;
}

void applyEquip(PlayerData& pd, const EquipOutcome& out) {
  if (!out.ok || out.bagIndex >= pd.zhuangBeiArray.size()) return;
  // Resized before the reference to the slot is taken, since growing can move the elements and
  // leave a reference dangling.
  if (pd.useZBeiArray.size() < PlayerData::kWornSlots) pd.useZBeiArray.resize(PlayerData::kWornSlots);
  // Cloned first, because the branches below overwrite or erase this bag entry. With a bag of A,
  // B, C and B put on, a worn X leaves A, X, C and an empty slot leaves A, C.
  auto worn = QmDeepCopyTool::DeepClone(pd.zhuangBeiArray[out.bagIndex]);
  auto& slot = pd.useZBeiArray[out.wornIndex];
  if (slot) {
    pd.zhuangBeiArray[out.bagIndex] = QmDeepCopyTool::DeepClone(slot);
  } else {
    pd.zhuangBeiArray.erase(pd.zhuangBeiArray.begin() + static_cast<std::ptrdiff_t>(out.bagIndex));
  }
  slot = std::move(worn);
}

TakeOffOutcome checkTakeOff(const PlayerData& pd, std::size_t wornIndex, const BagCaps& caps) {
  TakeOffOutcome out;
  if (wornIndex >= pd.useZBeiArray.size() || !pd.useZBeiArray[wornIndex]) return out;
  if (static_cast<int64_t>(pd.zhuangBeiArray.size()) >= int64_t{caps.equipment}) return out;
  out.ok = true;
  out.wornIndex = wornIndex;
  return out;
}

void applyTakeOff(PlayerData& pd, const TakeOffOutcome& out) {
  if (!out.ok || out.wornIndex >= pd.useZBeiArray.size() || !pd.useZBeiArray[out.wornIndex]) return;
  pd.zhuangBeiArray.push_back(QmDeepCopyTool::DeepClone(pd.useZBeiArray[out.wornIndex]));
  pd.useZBeiArray[out.wornIndex] = nullptr;
}

std::string saleQuestion(const std::string& name) {
  return "确认出售" + name + "\n\n获得" + std::to_string(kSalePrice) + "灵石";
}

SaleOutcome checkSale(const PlayerData& pd, const std::string& uid) {
  SaleOutcome out;
  const std::size_t i = findInBag(pd, uid);
  if (i >= pd.zhuangBeiArray.size()) return out;
  if (!shopBalance(Shop::lingshi, pd)) {
    out.toast = kStonesDamaged;
    return out;
  }
  out.ok = true;
  out.bagIndex = i;
  return out;
}

void applySale(PlayerData& pd, const SaleOutcome& out) {
  if (!out.ok || out.bagIndex >= pd.zhuangBeiArray.size()) return;
  pd.zhuangBeiArray.erase(pd.zhuangBeiArray.begin() + static_cast<std::ptrdiff_t>(out.bagIndex));
  pd.addLinShi(out.price);
}

}  // namespace qmgame::rules
