/*
 * Serves both shops with one set of steps, choosing the currency, the texts and the stock by the
 * Shop value. The check functions return a toast and a price and change nothing; the apply
 * functions take no outcome and test nothing themselves, so they may run only right after a check
 * that came back ok. shopBalance is also the way the equipment and forging rules read spirit
 * stones.
 */
#include "world/rules/ShopRules.h"

#include <algorithm>

#include "foundation/QmLog.h"
#include "gamedata/PlayerData.h"

namespace qmgame::rules {

namespace {

struct ShopTexts {
  const char* currency;
  const char* bought;
  const char* poor;
  const char* damaged;
  const char* success;
};

const ShopTexts& textsOf(Shop shop) {
  static const ShopTexts lingshi{"灵石", "已购买", "灵石不足", "灵石数据损坏", "购买成功"};
  static const ShopTexts mishi{"仙金", "已兑换", "仙金不足", "仙金数据损坏", "兑换成功"};
  return shop == Shop::lingshi ? lingshi : mishi;
}

const std::vector<std::shared_ptr<QmZbInfo>>& stockOf(Shop shop, const PlayerData& pd) {
  return shop == Shop::lingshi ? pd.shopWupingData : pd.mishiWupingData;
}

void pay(Shop shop, PlayerData& pd, int32_t price) {
  if (shop == Shop::lingshi)
    pd.subLinShi(price);
  else
    pd.subGongji(price);
}

}  // namespace

// Turns the CurrencyTextError of an unreadable balance into an empty result, which callers must
// keep apart from a balance of 0: the first shows the damage text, the second the text for too
// little.
std::optional<int64_t> shopBalance(Shop shop, const PlayerData& pd) {
  try {
    return shop == Shop::lingshi ? pd.getLinShi() : pd.getGongji();
  } catch (const CurrencyTextError& e) {
    QmLog::Error(e.what());
    return std::nullopt;
  }
}

std::string balanceLabel(Shop shop, const PlayerData& pd) {
  const auto balance = shopBalance(shop, pd);
  return balance ? std::to_string(*balance) + textsOf(shop).currency : textsOf(shop).damaged;
}

ShopOutcome checkPurchase(Shop shop, const std::shared_ptr<QmZbInfo>& offer, const PlayerData& pd,
                          const BagCaps& caps) {
  const ShopTexts& t = textsOf(shop);
  ShopOutcome out;
  const auto& stock = stockOf(shop, pd);
  // Looks for the same record by pointer, so an equal-looking offer from an earlier stock is not
  // found. A null offer ends here too, which spares the lines below a test.
  if (!offer || std::find(stock.begin(), stock.end(), offer) == stock.end()) return out;
  if (offer->isBuy) {
    out.toast = t.bought;
    return out;
  }
  if (static_cast<int64_t>(pd.zhuangBeiArray.size()) >= caps.equipment) {
    out.toast = "装备背包已满";
    return out;
  }
  const auto balance = shopBalance(shop, pd);
  if (!balance) {
    out.toast = t.damaged;
    return out;
  }
  if (*balance < int64_t{offer->buyPrice}) {
    out.toast = t.poor;
    return out;
  }
  out.ok = true;
  out.price = offer->buyPrice;
  out.toast = t.success;
  return out;
}

// Dereferences the offer at once, so it must not be null. A second call would charge again and add
// the same record twice; the isBuy test in checkPurchase is what prevents that.
void applyPurchase(Shop shop, const std::shared_ptr<QmZbInfo>& offer, PlayerData& pd) {
  offer->isBuy = true;
  pay(shop, pd, offer->buyPrice);
  pd.zhuangBeiArray.push_back(offer);
}

ShopOutcome checkRefresh(Shop shop, const PlayerData& pd) {
  ShopOutcome out;
  const int32_t price = shop == Shop::lingshi ? kShopRefreshPrice : kMishiRefreshPrice;
  const auto balance = shopBalance(shop, pd);
  if (!balance) {
    out.toast = textsOf(shop).damaged;
    return out;
  }
  // Equal is enough: a balance of exactly 10000 spirit stones pays for a refresh and leaves 0.
  if (*balance < price) {
    out.toast = shop == Shop::lingshi ? "刷新要" + std::to_string(price) + "灵石" : std::string("仙金不足!!");
    return out;
  }
  out.ok = true;
  out.price = price;
  out.toast = "刷新成功";
  return out;
}

void applyRefresh(Shop shop, PlayerData& pd) {
  if (shop == Shop::lingshi) {
    pd.subLinShi(kShopRefreshPrice);
    pd.GenShopData();
  } else {
    pd.subGongji(kMishiRefreshPrice);
    pd.GenMishiShopData();
  }
}

}  // namespace qmgame::rules
