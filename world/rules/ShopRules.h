#pragma once
// The two shops' purchases and refreshes, checked first (nothing changes) and
// then applied; the shop panels show the toast, rewrite their labels and
// save once after a success.
//
//   const auto out = rules::checkPurchase(rules::Shop::lingshi, offer, *pd, rules::gameCaps());
//   if (out.ok) { rules::applyPurchase(rules::Shop::lingshi, offer, *pd); save(); }
//
// Rules:
// - Purchase, in this order: the offer must still be in the shop's stock
//   (a slot left on a replaced stock buys nothing, no toast); bought already
//   ("已购买" / secret shop "已兑换"); the equipment bag holds 60 or more
//   ("装备背包已满"), before the price is looked at; the balance cannot be
//   read ("灵石数据损坏" / "仙金数据损坏"; the stored text is kept); the balance
//   below the price ("灵石不足" / "仙金不足"; equal is enough). Success:
//   "购买成功" / "兑换成功"; the offer is marked bought, paid, and the very
//   record goes into the equipment bag (stock and bag share it).
// - Refresh: 10000 spirit stones / 50 immortal gold; too little shows
//   "刷新要10000灵石" / "仙金不足!!", an unreadable balance its damage text;
//   success "刷新成功", paid, and a new stock rolled.
// - Balances and prices are compared in 64 bits.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gamedata/QmZbInfo.h"
#include "world/rules/BagGrants.h"

namespace qmgame {
class PlayerData;
}

namespace qmgame::rules {

enum class Shop { lingshi, mishi };  // the spirit-stone shop, the secret shop

inline constexpr int32_t kShopRefreshPrice = 10000;
inline constexpr int32_t kMishiRefreshPrice = 50;

struct ShopOutcome {
  bool ok = false;
  std::string toast;  // "" shows nothing
  int64_t price = 0;  // what a success takes
};

// The balance of the shop's currency, none when its text does not decipher.
std::optional<int64_t> shopBalance(Shop shop, const PlayerData& pd);
// "N灵石" / "N仙金", or the damage text.
std::string balanceLabel(Shop shop, const PlayerData& pd);

ShopOutcome checkPurchase(Shop shop, const std::shared_ptr<QmZbInfo>& offer, const PlayerData& pd,
                          const BagCaps& caps);
void applyPurchase(Shop shop, const std::shared_ptr<QmZbInfo>& offer, PlayerData& pd);

ShopOutcome checkRefresh(Shop shop, const PlayerData& pd);
void applyRefresh(Shop shop, PlayerData& pd);

}  // namespace qmgame::rules
