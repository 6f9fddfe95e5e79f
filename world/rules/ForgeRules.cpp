/*
 * Prices a forging step from the piece's level, tests it against the bag, the balance and the iron
 * stock, then pays and raises the level. The caller passes the cost it showed; checkForge copies
 * it into the outcome and applyForge charges that copy, so nothing is priced again in between. The
 * outcome also carries the index of the iron entry, which holds only while the item bag is
 * unchanged.
 */
#include "world/rules/ForgeRules.h"

#include <algorithm>

#include "gamedata/PlayerData.h"
#include "world/rules/EquipRules.h"
#include "world/rules/ShopRules.h"

namespace qmgame::rules {

namespace {
std::size_t firstIron(const PlayerData& pd) {
  const auto& items = pd.wupingArray;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] && items[i]->name == kColdIron) return i;
  return items.size();
}
}  // namespace

ForgeCost forgeCost(int32_t level) {
  const int32_t l = std::clamp(level, int32_t{0}, kForgeMaxLevel);
  // Doubles per level by shifting: level 3 gives 8000 stones and 8 iron. The clamp keeps the shift
  // between 0 and 10, as a negative shift would be undefined.
  return ForgeCost{1000u << l, 1u << l};
}

std::string costLine(const ForgeCost& cost) {
  return "消耗" + std::to_string(cost.lingshi) + "灵石" + std::to_string(cost.hantie) + kColdIron;
}

int32_t coldIronStock(const PlayerData& pd) {
  const std::size_t i = firstIron(pd);
  return i < pd.wupingArray.size() ? pd.wupingArray[i]->count : 0;
}

ForgeOutcome checkForge(const PlayerData& pd, const std::shared_ptr<QmZbInfo>& piece, const ForgeCost& cost) {
  ForgeOutcome out;
  out.cost = cost;
  const auto& bag = pd.zhuangBeiArray;
  // Compares the pointers, not the uids, so a copy of the piece does not count as being in the
  // bag.
  if (!piece || std::find(bag.begin(), bag.end(), piece) == bag.end()) {
    out.msg = "装备不在背包中";
    return out;
  }
  const std::size_t iron = firstIron(pd);
  const auto balance = shopBalance(Shop::lingshi, pd);
  if (!balance) {
    out.msg = kStonesDamaged;
    return out;
  }
  if (*balance < int64_t{cost.lingshi}) {
    out.msg = "灵石不足";
    return out;
  }
  if (iron >= pd.wupingArray.size() || int64_t{pd.wupingArray[iron]->count} < int64_t{cost.hantie}) {
    out.msg = "寒铁不足";
    return out;
  }
  if (piece->level >= kForgeMaxLevel) {
    out.msg = "已是最大等级";
    return out;
  }
  out.ok = true;
  out.ironIndex = iron;
  return out;
}

void applyForge(PlayerData& pd, QmZbInfo& piece, const ForgeOutcome& out) {
  if (!out.ok || out.ironIndex >= pd.wupingArray.size()) return;
  pd.subLinShi(static_cast<int32_t>(out.cost.lingshi));
  auto& iron = pd.wupingArray[out.ironIndex];
  const int64_t left = int64_t{iron->count} - int64_t{out.cost.hantie};
  iron->count = static_cast<int32_t>(std::max<int64_t>(left, INT32_MIN));
  // Erased last, because the reference to the entry is invalid afterwards.
  if (left <= 0) pd.wupingArray.erase(pd.wupingArray.begin() + static_cast<std::ptrdiff_t>(out.ironIndex));
  piece.level = std::clamp(piece.level, int32_t{0}, kForgeMaxLevel) + 1;
}

}  // namespace qmgame::rules
