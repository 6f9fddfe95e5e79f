// The shops' purchases and refreshes as tables: the refusals in their order,
// the balance read through the cipher and compared in 64 bits, and what a
// success changes.
#include "world/rules/ShopRules.h"

#include <gtest/gtest.h>

#include "foundation/QmAes.h"
#include "gamedata/PlayerData.h"

namespace qmgame::rules {
namespace {

// Rows fill these fields in order and leave the rest at their defaults, so new fields belong at
// the end: {5, 0, 60, true} means 5 stones, no gold, 60 pieces and bought.
struct Wallet {
  int32_t stones = 0, gold = 0;
  int pieces = 0;
  bool bought = false;
  bool damaged = false;  // the shop currency's text does not decipher
};

std::shared_ptr<PlayerData> Character(const Wallet& s, Shop shop) {
  auto pd = std::make_shared<PlayerData>();
  pd->allLingshi = QmAes::Encrypt(std::to_string(s.stones));
  pd->allGongji = QmAes::Encrypt(std::to_string(s.gold));
  // The conditional picks the balance of the shop under test and assigns to it; the other stays
  // readable. The text is a proper cipher of "12x", so it is the number inside that can't be read.
  if (s.damaged) (shop == Shop::lingshi ? pd->allLingshi : pd->allGongji) = QmAes::Encrypt("12x");
  for (int i = 0; i < s.pieces; ++i) pd->zhuangBeiArray.push_back(std::make_shared<QmZbInfo>());
  pd->GenShopData();
  pd->GenMishiShopData();
  // Every offer in both stocks gets the mark, so it doesn't matter which one a test picks.
  for (auto* stock : {&pd->shopWupingData, &pd->mishiWupingData})
    for (auto& offer : *stock) offer->isBuy = s.bought;
  return pd;
}

TEST(ShopRules, APurchaseChecksInOrderAndASuccessPaysMarksAndBags) {
  struct Case {
    const char* what;
    Shop shop;
    Wallet setup;
    bool ok;
    const char* toast;
    // -1 means that there is no readable amount to compare; the stored text is compared instead.
    int32_t left;  // the shop currency afterwards
  };
  // The first spirit-stone offer costs 10000, the secret ones 300.
  const Case cases[] = {
      {"rich enough", Shop::lingshi, {25000, 0, 0}, true, "购买成功", 15000},
      {"a price equal to the balance", Shop::lingshi, {10000, 0, 0}, true, "购买成功", 0},
      {"one stone short", Shop::lingshi, {9999, 0, 0}, false, "灵石不足", 9999},
      {"bought already", Shop::lingshi, {25000, 0, 0, true}, false, "已购买", 25000},
      {"a full bag before the price", Shop::lingshi, {5, 0, 60}, false, "装备背包已满", 5},
      {"bought beats a full bag", Shop::lingshi, {5, 0, 60, true}, false, "已购买", 5},
      {"59 pieces leave room", Shop::lingshi, {10000, 0, 59}, true, "购买成功", 0},
      {"a damaged balance", Shop::lingshi, {25000, 0, 0, false, true}, false, "灵石数据损坏", -1},
      {"secret: rich enough", Shop::mishi, {0, 300}, true, "兑换成功", 0},
      {"secret: one short", Shop::mishi, {0, 299}, false, "仙金不足", 299},
      {"secret: exchanged already", Shop::mishi, {0, 900, 0, true}, false, "已兑换", 900},
      {"secret: full bag", Shop::mishi, {0, 10, 60}, false, "装备背包已满", 10},
      {"secret: a damaged balance", Shop::mishi, {0, 900, 0, false, true}, false, "仙金数据损坏", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto pd = Character(c.setup, c.shop);
    const auto& stock = c.shop == Shop::lingshi ? pd->shopWupingData : pd->mishiWupingData;
    ASSERT_FALSE(stock.empty());
    // This is another pointer to the stock's own record, not a copy, so the mark set by a purchase
    // can be read through it.
    auto offer = stock.front();
    const std::string storedText = c.shop == Shop::lingshi ? pd->allLingshi : pd->allGongji;
    const size_t bagBefore = pd->zhuangBeiArray.size();
    const ShopOutcome out = checkPurchase(c.shop, offer, *pd, BagCaps{});
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.toast, c.toast);
    if (out.ok) applyPurchase(c.shop, offer, *pd);
    // A purchase sets the mark, and a refusal must leave it as the row set it.
    EXPECT_EQ(offer->isBuy, c.ok || c.setup.bought);
    EXPECT_EQ(pd->zhuangBeiArray.size(), bagBefore + (c.ok ? 1 : 0));
    if (c.ok) {
      // The bag and the stock share one record after a purchase, so changing the bought piece also
      // changes the offer still listed in the shop.
      EXPECT_EQ(pd->zhuangBeiArray.back(), offer) << "the stock's record itself";
    }
    if (c.left >= 0) {
      EXPECT_EQ(c.shop == Shop::lingshi ? pd->getLinShi() : pd->getGongji(), c.left);
    } else {
      EXPECT_EQ(c.shop == Shop::lingshi ? pd->allLingshi : pd->allGongji, storedText) << "the text is kept";
    }
  }
}

TEST(ShopRules, AnOfferNoLongerInItsStockBuysNothing) {
  auto pd = Character({50000, 900}, Shop::lingshi);
  // The shared pointer keeps the old offer alive after its stock is replaced, so the check gets a
  // valid record that is simply no longer listed.
  auto old = pd->shopWupingData.front();
  pd->GenShopData();  // a refresh replaced the stock
  const ShopOutcome out = checkPurchase(Shop::lingshi, old, *pd, BagCaps{});
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.toast, "");
  // The offer is current and the 900 gold would cover a secret price of 300, so only its absence
  // from that shop's stock can refuse it.
  EXPECT_FALSE(checkPurchase(Shop::mishi, pd->shopWupingData.front(), *pd, BagCaps{}).ok)
      << "nor an offer of the other shop";
  EXPECT_FALSE(checkPurchase(Shop::lingshi, nullptr, *pd, BagCaps{}).ok);
}

TEST(ShopRules, PricesAndBalancesCompareIn64Bits) {
  auto pd = Character({2147483647, 0}, Shop::lingshi);
  auto offer = pd->shopWupingData.front();
  // Changes the stock's own record, so the offer is still found there at its new price. Price and
  // balance are now equal, which is enough.
  offer->buyPrice = 2147483647;
  EXPECT_TRUE(checkPurchase(Shop::lingshi, offer, *pd, BagCaps{}).ok);
  // -2147483648 - 2147483647 is -4294967295, which would wrap to 1 in 32 bits and look like money
  // left over. In 64 bits the balance is plainly too small.
  pd->allLingshi = QmAes::Encrypt("-2147483648");
  offer->buyPrice = 2147483647;
  EXPECT_EQ(checkPurchase(Shop::lingshi, offer, *pd, BagCaps{}).toast, "灵石不足");
}

TEST(ShopRules, ARefreshCostsItsPriceAndRollsANewStock) {
  struct Case {
    Shop shop;
    Wallet setup;
    bool ok;
    const char* toast;
    int32_t left;
  };
  // A refresh costs 10000 stones or 50 gold, and exactly that amount leaves 0. One less is refused
  // and keeps the whole balance.
  const Case cases[] = {
      {Shop::lingshi, {10000, 0}, true, "刷新成功", 0},
      {Shop::lingshi, {9999, 0}, false, "刷新要10000灵石", 9999},
      {Shop::lingshi, {10000, 0, 0, false, true}, false, "灵石数据损坏", -1},
      {Shop::mishi, {0, 50}, true, "刷新成功", 0},
      {Shop::mishi, {0, 49}, false, "仙金不足!!", 49},
      {Shop::mishi, {0, 50, 0, false, true}, false, "仙金数据损坏", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    auto pd = Character(c.setup, c.shop);
    // The list is copied by value, so the refresh doesn't change it. It also keeps the old offers
    // alive, so a new offer can't reuse an old address and look unchanged.
    const auto before = c.shop == Shop::lingshi ? pd->shopWupingData : pd->mishiWupingData;
    const ShopOutcome out = checkRefresh(c.shop, *pd);
    EXPECT_EQ(out.ok, c.ok);
    EXPECT_EQ(out.toast, c.toast);
    if (out.ok) applyRefresh(c.shop, *pd);
    // Bound after the refresh. The sizes hold for refused rows too: 6 offers in the stone shop and
    // 2 in the secret one.
    const auto& after = c.shop == Shop::lingshi ? pd->shopWupingData : pd->mishiWupingData;
    EXPECT_EQ(after.size(), c.shop == Shop::lingshi ? 6u : 2u);
    EXPECT_EQ(after.front() != before.front(), c.ok) << "a new stock only on success";
    if (c.left >= 0) {
      EXPECT_EQ(c.shop == Shop::lingshi ? pd->getLinShi() : pd->getGongji(), c.left);
    }
  }
}

TEST(ShopRules, TheBalanceLabelShowsTheAmountOrTheDamage) {
  auto pd = Character({1234, 56}, Shop::lingshi);
  EXPECT_EQ(balanceLabel(Shop::lingshi, *pd), "1234灵石");
  EXPECT_EQ(balanceLabel(Shop::mishi, *pd), "56仙金");
  // Only the gold text is spoiled, and this time it isn't cipher text at all; the label must name
  // the damage instead of showing an amount such as 0.
  pd->allGongji = "garbage";
  EXPECT_EQ(balanceLabel(Shop::mishi, *pd), "仙金数据损坏");
}

}  // namespace
}  // namespace qmgame::rules
