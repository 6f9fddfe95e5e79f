// The two shops through the HUD: the buttons open them filled from the
// character's stock, purchases and refreshes with their refusals in order,
// the balance read through the cipher, the shared detail popup, and a slot
// left on a replaced stock.
#include <memory>
#include <string>

#include "../bags/BagsTestSupport.h"
#include "foundation/QmAes.h"
#include "ui/hud/HudHistory.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmMishiShopItemView.h"
#include "ui/shops/QmShopBaoView.h"
#include "ui/shops/QmShopInfoView.h"
#include "ui/shops/QmShopItemView.h"

namespace bagtest {
namespace {

// Drives both shops by tapping their HUD buttons and compares what the slots, the balance line and
// the toasts show with the character's record. A tap on a slot goes to the offer that the slot
// holds, and a purchase changes the balance, the equipment bag, the offer and the saved file
// together. The tests therefore check these four side by side, and a refusal must leave them
// alone. The stock is rolled in the set-up, so expectations are taken from the stock itself.
class ShopsTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    Pd().GenShopData();
    Pd().GenMishiShopData();
    // Both balances start at 0, so a test can pay only with what it grants itself.
    SetStones(0);
    SetGold(0);
    // The history is static and may hold toasts from an earlier test, which LastToast would
    // otherwise return.
    qmgame::HudHistory::Clear();
  }
  // The balance is kept as the cipher text of its decimal digits, so 12345 is stored as the
  // encryption of "12345". Assigning a bare number would leave a balance that does not decipher.
  static void SetStones(int32_t n) { Pd().allLingshi = qmgame::QmAes::Encrypt(std::to_string(n)); }
  static void SetGold(int32_t n) { Pd().allGongji = qmgame::QmAes::Encrypt(std::to_string(n)); }
  // Slots count from 1 and the stock from 0: slot 1 shows offer 0.
  static std::string Slot(const std::string& shop, int i) { return shop + "/Slots/Slot" + std::to_string(i); }
  // Reads the object's own switch, not whether its parents are showing, and a path that does not
  // exist counts as switched off.
  bool Shown(const std::string& path) {
    auto* go = Obj(path);
    return go && go->activeSelf();
  }
  static std::string LastToast() {
    auto t = qmgame::HudHistory::toasts();
    return t.empty() ? std::string() : t.back();
  }
  // The count tells a new toast from an old one with the same text, which LastToast alone cannot
  // do.
  static size_t Toasts() { return qmgame::HudHistory::toasts().size(); }
  void Open(const char* button) {
    Tap(std::string("ShopButtons/") + button);
    Frames(2);
  }
};

TEST_F(ShopsTest, TheButtonsOpenBothShopsFilledFromTheStockWithTheRestSwitchedOff) {
  SetStones(12345);
  SetGold(77);
  Open("Shop");
  ASSERT_TRUE(Visible("ShopBao"));
  EXPECT_EQ(TextAt("ShopBao/Balance"), "12345灵石");
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    // The slot number is one ahead of the stock index, so slot 6 is compared with offer 5.
    const auto& offer = Pd().shopWupingData[static_cast<size_t>(i - 1)];
    EXPECT_TRUE(Shown(Slot("ShopBao", i)));
    EXPECT_EQ(At<engine::Image>(Slot("ShopBao", i) + "/Icon")->sprite(), offer->imagePath);
    EXPECT_TRUE(ImageOn(Slot("ShopBao", i) + "/Icon"));
    EXPECT_EQ(TextAt(Slot("ShopBao", i) + "/Price"), i <= 3 ? "10000灵石" : "20000灵石");
    EXPECT_EQ(TextAt(Slot("ShopBao", i) + "/Buy/Label"), "购 买");
  }
  Open("Mishi");
  ASSERT_TRUE(Visible("MishiShopBao"));
  EXPECT_EQ(TextAt("MishiShopBao/Balance"), "77仙金");
  EXPECT_TRUE(Shown("MishiShopBao/Refresh"));
  EXPECT_TRUE(Shown(Slot("MishiShopBao", 1)));
  EXPECT_TRUE(Shown(Slot("MishiShopBao", 2)));
  EXPECT_EQ(TextAt(Slot("MishiShopBao", 2) + "/Buy/Label"), "兑 换");
  EXPECT_FALSE(Shown(Slot("MishiShopBao", 3)));
  EXPECT_FALSE(Shown(Slot("MishiShopBao", 4)));

  // A stock of 2 in the six slots: slots 3 to 6 are switched off; a stock
  // longer than the slots fills them all and stops.
  Pd().shopWupingData.resize(2);
  At<qmgame::QmShopBaoView>("ShopBao")->AddAllItem();
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Shown(Slot("ShopBao", i)), i <= 2) << i;
  // Two offers are left, so six more make 8 for six slots. The last slot must then hold index 5,
  // and offers 6 and 7 have no slot.
  for (int i = 0; i < 6; ++i) Pd().shopWupingData.push_back(Piece("新手甲"));
  At<qmgame::QmShopBaoView>("ShopBao")->AddAllItem();
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(Shown(Slot("ShopBao", i))) << i;
  EXPECT_EQ(At<qmgame::QmShopItemView>(Slot("ShopBao", 6))->qmShopInfo, Pd().shopWupingData[5]);
}

TEST_F(ShopsTest, ABuyPaysOnceBagsTheVeryOfferAndSavesAndASecondPressIsRefused) {
  // Exactly the price of the first offer, so the purchase must succeed at the boundary and leave
  // 0.
  SetStones(10000);
  Open("Shop");
  const auto offer = Pd().shopWupingData[0];
  Tap(Slot("ShopBao", 1) + "/Buy");
  EXPECT_EQ(LastToast(), "购买成功");
  EXPECT_EQ(Pd().getLinShi(), 0);
  EXPECT_EQ(TextAt("ShopBao/Balance"), "0灵石");
  EXPECT_EQ(TextAt(Slot("ShopBao", 1) + "/Buy/Label"), "已购买");
  ASSERT_EQ(Pd().zhuangBeiArray.size(), 1u);
  // Compares pointers: the bag receives the same object that the stock holds, not a copy, so isBuy
  // set on one is seen through the other.
  EXPECT_EQ(Pd().zhuangBeiArray[0], offer);
  EXPECT_TRUE(offer->isBuy);

  const size_t toasts = Toasts();
  // The balance is 0 by now, yet the toast says the offer is already bought and not that stones
  // are lacking, so the bought check comes before the price.
  Tap(Slot("ShopBao", 1) + "/Buy");  // a second press
  EXPECT_EQ(Toasts(), toasts + 1);
  EXPECT_EQ(LastToast(), "已购买");
  EXPECT_EQ(Pd().zhuangBeiArray.size(), 1u);

  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->getLinShi(), 0);
  ASSERT_EQ(saved->zhuangBeiArray.size(), 1u);
  // The saved record is read back into new objects, so identity no longer helps and the uid is
  // compared.
  EXPECT_EQ(saved->zhuangBeiArray[0]->uid, offer->uid);
  EXPECT_TRUE(saved->shopWupingData[0]->isBuy) << "bought also after a restart";

  // A restart: the record read back shows the offer bought.
  GlobalData::GetInstance().playerData = saved;
  // The open shop was filled from the former record; closing and opening it fills the slots from
  // the one just read back.
  At<engine::Widget>("ShopBao")->Close();
  Frames(4);
  Open("Shop");
  EXPECT_EQ(TextAt(Slot("ShopBao", 1) + "/Buy/Label"), "已购买");
  Tap(Slot("ShopBao", 1) + "/Buy");
  EXPECT_EQ(LastToast(), "已购买");
}

TEST_F(ShopsTest, RefusalsComeInOrderAndChangeAndSaveNothing) {
  // One refusal: the balances and bag to start from, and the toast expected. The full-bag row
  // holds 60 pieces and only 5 stones, so two reasons apply and the toast shows which is checked
  // first. The amounts 9999 and 299 are one below the prices of 10000 and 300.
  struct Case {
    const char* what;
    const char* shop;
    int32_t stones, gold;
    int pieces;
    bool damaged;
    const char* toast;
  };
  const Case cases[] = {
      {"a full bag before the price, though poor too", "ShopBao", 5, 0, 60, false, "装备背包已满"},
      {"one stone short", "ShopBao", 9999, 0, 0, false, "灵石不足"},
      {"a balance that does not decipher", "ShopBao", 0, 0, 0, true, "灵石数据损坏"},
      {"secret: a full bag", "MishiShopBao", 0, 5, 60, false, "装备背包已满"},
      {"secret: one short", "MishiShopBao", 0, 299, 0, false, "仙金不足"},
      {"secret: a damaged balance", "MishiShopBao", 0, 0, 0, true, "仙金数据损坏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool secret = std::string(c.shop) == "MishiShopBao";
    SetStones(c.stones);
    SetGold(c.gold);
    // The choice yields the member itself, so the text overwrites the balance of the shop under
    // test and leaves the other one as set.
    if (c.damaged) (secret ? Pd().allGongji : Pd().allLingshi) = "bm67UYTuQ8jjoBXf";
    Pd().zhuangBeiArray.clear();
    for (int i = 0; i < c.pieces; ++i) Pd().zhuangBeiArray.push_back(Piece("新手甲"));
    // Keeps the cipher texts rather than numbers, because a damaged balance has no number to
    // compare.
    const std::string stones = Pd().allLingshi, gold = Pd().allGongji;
    At<engine::Widget>(c.shop)->Show();
    Frames(2);
    Tap(Slot(c.shop, 1) + "/Buy");
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(Pd().allLingshi, stones);
    EXPECT_EQ(Pd().allGongji, gold);
    EXPECT_EQ(Pd().zhuangBeiArray.size(), static_cast<size_t>(c.pieces));
    EXPECT_FALSE((secret ? Pd().mishiWupingData : Pd().shopWupingData)[0]->isBuy);
    EXPECT_EQ(Saved(), nullptr);
    // Closed before the next row so that its Show opens the shop afresh with the new balance.
    At<engine::Widget>(c.shop)->Close();
    Frames(4);
  }
}

TEST_F(ShopsTest, ARefreshPaysRollsANewStockRefillsAndSaves) {
  struct Case {
    const char* shop;
    int32_t stones, gold;
    const char* toast;
    bool renewed;
  };
  // Each shop is tried one below its refresh price and exactly at it: 9999 and 10000 stones, 49
  // and 50 gold. An exact payment leaves 0, which the balance checks below rely on.
  const Case cases[] = {
      {"ShopBao", 9999, 0, "刷新要10000灵石", false},
      {"ShopBao", 10000, 0, "刷新成功", true},
      {"MishiShopBao", 0, 49, "仙金不足!!", false},
      {"MishiShopBao", 0, 50, "刷新成功", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shop) + " " + c.toast);
    const bool secret = std::string(c.shop) == "MishiShopBao";
    SetStones(c.stones);
    SetGold(c.gold);
    At<engine::Widget>(c.shop)->Show();
    Frames(2);
    // A copy of the list, not a reference. It also keeps the old offers alive, so a new offer
    // cannot be given an old one's address and pass for unchanged.
    const auto before = secret ? Pd().mishiWupingData : Pd().shopWupingData;
    Tap(std::string(c.shop) + "/Refresh");
    EXPECT_EQ(LastToast(), c.toast);
    const auto& after = secret ? Pd().mishiWupingData : Pd().shopWupingData;
    EXPECT_EQ(after[0] != before[0], c.renewed);
    EXPECT_EQ(secret ? Pd().getGongji() : Pd().getLinShi(), c.renewed ? 0 : (secret ? c.gold : c.stones));
    EXPECT_EQ(TextAt(std::string(c.shop) + "/Balance"), c.renewed ? (secret ? "0仙金" : "0灵石")
                                                                 : std::to_string(secret ? c.gold : c.stones) +
                                                                       (secret ? "仙金" : "灵石"));
    // The two shops use different slot view classes, so both offers are turned into plain
    // addresses to fit one expression.
    const auto* slot1 = secret ? static_cast<const void*>(At<qmgame::QmMishiShopItemView>(Slot(c.shop, 1))->qmShopInfo.get())
                               : static_cast<const void*>(At<qmgame::QmShopItemView>(Slot(c.shop, 1))->qmShopInfo.get());
    EXPECT_EQ(slot1, after[0].get()) << "the slots show the stock";
    auto saved = Saved();
    // The file is examined only after a refresh that went through; the third row is a refusal that
    // follows a successful save, so an absent file cannot be expected there.
    if (c.renewed) {
      ASSERT_NE(saved, nullptr);
      EXPECT_EQ((secret ? saved->mishiWupingData : saved->shopWupingData)[0]->uid, after[0]->uid);
    }
    At<engine::Widget>(c.shop)->Close();
    Frames(4);
  }
}

TEST_F(ShopsTest, TheDetailPopupListsAffixNamesOnlyForTheHighestGradeAndEveryFillClosesIt) {
  Open("Shop");
  auto offer = Pd().shopWupingData[0];
  // Changes the very offer the slot holds, so the next press on Detail shows the new grade without
  // a refill. Grade 4 gets the text with affix names, grade 2 the one without.
  offer->levelType = 4;
  Tap(Slot("ShopBao", 1) + "/Detail");
  ASSERT_TRUE(Visible("ShopInfo"));
  EXPECT_EQ(TextAt("ShopInfo/Text"), offer->getZbDataString(true));
  offer->levelType = 2;
  Tap(Slot("ShopBao", 1) + "/Detail");
  EXPECT_EQ(TextAt("ShopInfo/Text"), offer->getZbDataString(false));
  // The offer is rolled and may have no affixes; the two texts need to differ only when it has
  // some.
  if (offer->baseArray && !offer->baseArray->empty()) {
    EXPECT_NE(offer->getZbDataString(true), offer->getZbDataString(false));
  }
  // A record that is not equipment leaves the text as it stands.
  auto odd = std::make_shared<qmgame::QmZbInfo>(*offer);
  odd->baseItemType = qmgame::BaseItemType::wuping;
  // The other name would appear in the text if the popup accepted the record. It is set on a copy,
  // so the offer's own text still serves for the comparison.
  odd->name = "别的";
  At<qmgame::QmShopInfoView>("ShopInfo")->setQmShopInfoView(odd);
  EXPECT_EQ(TextAt("ShopInfo/Text"), offer->getZbDataString(false));
  // A fill closes it.
  At<qmgame::QmShopBaoView>("ShopBao")->AddAllItem();
  Frames(4);
  EXPECT_FALSE(Visible("ShopInfo"));
  Tap("ShopInfo/Close");
}

TEST_F(ShopsTest, ASlotLeftOnAReplacedStockBuysNothingAndTheShopRefills) {
  // Far more than the price, so an unchanged balance cannot be put down to a lack of stones.
  SetStones(50000);
  Open("Shop");
  auto* slot = At<qmgame::QmShopItemView>(Slot("ShopBao", 1));
  // Shares ownership of the old offer, which lets the test look at its isBuy after the stock has
  // dropped it.
  const auto old = slot->qmShopInfo;
  // The panel is not told, so slot 1 still holds an offer that is no longer in the stock. The
  // press must notice this, take no payment and fill the slots again.
  Pd().GenShopData();  // replaced behind the panel's back
  Tap(Slot("ShopBao", 1) + "/Buy");
  EXPECT_EQ(Pd().getLinShi(), 50000);
  EXPECT_TRUE(Pd().zhuangBeiArray.empty());
  EXPECT_FALSE(old->isBuy);
  EXPECT_EQ(slot->qmShopInfo, Pd().shopWupingData[0]) << "refilled";
  EXPECT_EQ(Saved(), nullptr);
}

}  // namespace
}  // namespace bagtest
