// The equipment bag through taps: the grid and the worn slots, wearing with
// the rank toasts, swaps and moves, taking off by the slot's own index, the
// worn weapon and mask on the player, selling through the confirm dialog
// (once, and only the piece asked about), popups that act only for the slot
// that opened them, and forging with its dialog, costs and refusals.
#include <memory>
#include <string>
#include <vector>

#include "BagsTestSupport.h"
#include "foundation/QmAes.h"
#include "foundation/TimerManager.h"
#include "ui/bags/QmUseZbItemView.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/bags/QmZBDuanZaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "ui/bags/QmZbItemView.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "world/player/PlayerControl.h"

namespace bagtest {
namespace {

using qmgame::QmZbInfo;

class EquipmentBagTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    // The player with a weapon holder and a mask holder, each with two models.
    auto* body = engine::GameObject::Create("Player");
    body->AddComponent<qmgame::TimerManager>();
    player = body->AddComponent<qmgame::PlayerControl>();
    player->isInit = true;
    auto holder = [&](const char* name, std::vector<const char*> models) {
      auto* h = engine::GameObject::Create(name);
      h->transform()->SetParent(body->transform(), false);
      for (const char* m : models) {
        auto* c = engine::GameObject::Create(m);
        c->transform()->SetParent(h->transform(), false);
      }
      return h;
    };
    player->wuqiObject = holder("Weapon", {"qm-xsj", "qm-xlj"});
    player->mianjuObject = holder("Mask", {"qm-jtyw", "qm-lhdz"});
    auto& pd = Pd();
    pd.playerInfo = std::make_shared<qmgame::QmGwInfo>();
    pd.playerInfo->bLevel = 2;
    pd.playerInfo->hp = pd.playerInfo->curHp = 1000;
    bag = At<qmgame::QmZBBeiBaoView>("ZBBeiBao");
    ASSERT_NE(bag, nullptr);
    bag->playerControl = player;
  }

  std::string Grid(int i) { return "ZBBeiBao/Slots/Slot" + std::to_string(i); }
  std::string Worn(const char* n) { return std::string("ZBBeiBao/Worn/") + n; }
  void Open() {
    Tap("RightMenu/Btn1");
    ASSERT_TRUE(Visible("ZBBeiBao"));
  }
  std::vector<std::string> GridNames() {
    std::vector<std::string> out;
    for (auto& p : Pd().zhuangBeiArray) out.push_back(p->name);
    return out;
  }
  std::string WornName(size_t i) { return Pd().useZBeiArray[i] ? Pd().useZBeiArray[i]->name : ""; }
  qmgame::QmDlgInfoBoxView* Box() { return At<qmgame::QmDlgInfoBoxView>("DlgInfoBox"); }
  bool Active(engine::GameObject* holder, const char* model) {
    return holder->transform()->Find(model)->gameObject()->activeSelf();
  }
  int Stones() { return Pd().getLinShi(); }
  void GiveStones(int n) { Pd().allLingshi = qmgame::QmAes::Encrypt(std::to_string(n)); }

  qmgame::PlayerControl* player = nullptr;
  qmgame::QmZBBeiBaoView* bag = nullptr;
};

TEST_F(EquipmentBagTest, OpeningShowsTheGridTheWornSlotsAndTheStatsAndSaves) {
  Pd().zhuangBeiArray = {Piece("新手剑"), Piece("新手甲"), Piece("新手头盔")};
  Pd().useZBeiArray[6] = Piece("新手护符");
  Open();
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(ImageOn(Grid(i) + "/Icon"), i <= 3) << i;
  EXPECT_EQ(At<engine::Image>(Grid(2) + "/Icon")->sprite(), Pd().zhuangBeiArray[1]->imagePath);
  EXPECT_EQ(TextAt("ZBBeiBao/Count"), "3/60");
  EXPECT_TRUE(ImageOn(Worn("Xiangl") + "/Icon"));
  EXPECT_FALSE(ImageOn(Worn("Xiangl") + "/Back"));
  EXPECT_TRUE(ImageOn(Worn("Tou") + "/Back"));
  EXPECT_FALSE(ImageOn(Worn("Tou") + "/Icon"));
  EXPECT_EQ(TextAt("ZBBeiBao/Stats"), Pd().getPlayerZbDetailStr());
  EXPECT_NE(player->useZbplayerInfo, nullptr) << "the live record was rebuilt";
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->zhuangBeiArray.size(), 3u);
}

TEST_F(EquipmentBagTest, WearingChecksTheRankAndMovesOrSwaps) {
  struct Case {
    const char* what;
    const char* piece;
    int32_t rank;
    std::vector<std::string> gridAfter;
    std::string headAfter;
    const char* toast;  // "" none
  };
  // The bag holds the piece under test first, then 新手甲; 新手头盔 is worn.
  const Case cases[] = {
      {"a second helmet swaps into the grid place", "领主头盔", 2, {"新手头盔", "新手甲"}, "领主头盔", ""},
      {"too low a rank", "领主头盔", 1, {"领主头盔", "新手甲"}, "新手头盔", "筑基期以上可用"},
      {"grade 3", "骷髅头盔", 2, {"骷髅头盔", "新手甲"}, "新手头盔", "结丹期以上可用"},
      {"grade 4", "巫妖头盔", 3, {"巫妖头盔", "新手甲"}, "新手头盔", "元婴期以上可用"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qmgame::HudHistory::Clear();
    Pd().playerInfo->bLevel = c.rank;
    Pd().zhuangBeiArray = {Piece(c.piece), Piece("新手甲")};
    Pd().useZBeiArray[0] = Piece("新手头盔");
    bag->Close();
    Frames(4);
    Open();
    Tap(Grid(1));
    ASSERT_TRUE(Visible("ZBBeiBao/ZBInfo"));
    EXPECT_EQ(TextAt("ZBBeiBao/ZBInfo/Text"), Pd().zhuangBeiArray[0]->getZbDataString(true));
    Tap("ZBBeiBao/ZBInfo/Use");
    EXPECT_EQ(GridNames(), c.gridAfter);
    EXPECT_EQ(WornName(0), c.headAfter);
    auto toasts = qmgame::HudHistory::toasts();
    EXPECT_EQ(toasts.empty() ? "" : toasts.back(), c.toast);
    EXPECT_FALSE(Visible("ZBBeiBao/ZBInfo")) << "the popup closes";
    EXPECT_TRUE(ImageOn(Worn("Tou") + "/Icon"));
  }
  // Into an empty slot: the grid closes up.
  Pd().zhuangBeiArray = {Piece("新手甲"), Piece("新手剑"), Piece("新手鞋子")};
  bag->ShowZbArray();
  Tap(Grid(2));
  Tap("ZBBeiBao/ZBInfo/Use");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手甲", "新手鞋子"}));
  EXPECT_EQ(WornName(4), "新手剑");
  EXPECT_EQ(TextAt("ZBBeiBao/Count"), "2/60");
  EXPECT_FALSE(ImageOn(Grid(3) + "/Icon"));
  EXPECT_EQ(Saved()->useZBeiArray[4]->name, "新手剑");
}

TEST_F(EquipmentBagTest, TheWornWeaponAndMaskShowOnThePlayerAndStayWhenTakenOff) {
  Pd().zhuangBeiArray = {Piece("血灵剑"), Piece("九天妖王")};
  Pd().playerInfo->bLevel = 4;
  Open();
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Use");
  EXPECT_TRUE(Active(player->wuqiObject.get(), "qm-xlj"));
  EXPECT_FALSE(Active(player->wuqiObject.get(), "qm-xsj"));
  Tap(Grid(1));  // the mask moved up
  Tap("ZBBeiBao/ZBInfo/Use");
  EXPECT_TRUE(Active(player->mianjuObject.get(), "qm-jtyw"));
  EXPECT_FALSE(Active(player->mianjuObject.get(), "qm-lhdz"));
  // Taking the weapon off leaves its model.
  Tap(Worn("Wq"));
  ASSERT_TRUE(Visible("ZBBeiBao/UseZBInfo"));
  EXPECT_EQ(TextAt("ZBBeiBao/UseZBInfo/Text"), Pd().useZBeiArray[4]->getZbDataString(true));
  Tap("ZBBeiBao/UseZBInfo/TakeOff");
  EXPECT_EQ(WornName(4), "");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"血灵剑"}));
  EXPECT_TRUE(Active(player->wuqiObject.get(), "qm-xlj"));
  EXPECT_TRUE(ImageOn(Worn("Wq") + "/Back"));
  // A model the holder lacks leaves the last one shown.
  auto odd = Piece("龙渊");
  Pd().useZBeiArray[4] = odd;
  bag->ShowUseZbArray();
  EXPECT_TRUE(Active(player->wuqiObject.get(), "qm-xlj"));
}

TEST_F(EquipmentBagTest, TakingOffUsesTheSlotsOwnIndexAndAFullBagRefusesSilently) {
  // A weapon whose record says type 0 (a damaged save), worn in the weapon slot.
  auto damaged = Piece("新手剑");
  damaged->zbType = qmgame::QmZbType::none;
  Pd().useZBeiArray[4] = damaged;
  Open();
  Tap(Worn("Wq"));
  Tap("ZBBeiBao/UseZBInfo/TakeOff");
  EXPECT_EQ(WornName(4), "");
  ASSERT_EQ(GridNames(), (std::vector<std::string>{"新手剑"}));
  // It cannot be worn again (no slot for type 0), and nothing changes.
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Use");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手剑"}));
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(WornName(i), "") << i;

  // Sixty pieces: taking off does nothing, without a toast.
  qmgame::HudHistory::Clear();
  Pd().zhuangBeiArray.clear();
  for (int i = 0; i < 60; ++i) Pd().zhuangBeiArray.push_back(Piece("新手甲"));
  Pd().useZBeiArray[0] = Piece("新手头盔");
  bag->ShowUseZbArray();
  bag->ShowZbArray();
  EXPECT_EQ(TextAt("ZBBeiBao/Count"), "60/60");
  EXPECT_TRUE(ImageOn(Grid(60) + "/Icon"));
  Tap(Worn("Tou"));
  Tap("ZBBeiBao/UseZBInfo/TakeOff");
  EXPECT_EQ(WornName(0), "新手头盔");
  EXPECT_EQ(Pd().zhuangBeiArray.size(), 60u);
  EXPECT_TRUE(qmgame::HudHistory::toasts().empty());
}

TEST_F(EquipmentBagTest, ASaleAsksPaysAThousandOnceAndSavesCancelChangesNothing) {
  Pd().zhuangBeiArray = {Piece("新手剑"), Piece("麒麟战甲")};
  GiveStones(5);
  Open();
  Tap(Grid(2));
  Tap("ZBBeiBao/ZBInfo/Sale");
  ASSERT_TRUE(Visible("DlgInfoBox"));
  EXPECT_EQ(TextAt("DlgInfoBox/Title"), "出售装备");
  EXPECT_EQ(TextAt("DlgInfoBox/Text"), "确认出售麒麟战甲\n\n获得1000灵石");
  Tap("DlgInfoBox/Cancel");
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手剑", "麒麟战甲"}));
  EXPECT_EQ(Stones(), 5);

  Frames(4);
  Tap(Grid(2));
  Tap("ZBBeiBao/ZBInfo/Sale");
  Tap("DlgInfoBox/Ok");
  Tap("DlgInfoBox/Ok");  // the dialog is closing: no second sale
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手剑"}));
  EXPECT_EQ(Stones(), 1005) << "every piece sells for 1000, whatever its prices";
  EXPECT_EQ(TextAt("ZBBeiBao/Count"), "1/60");
  EXPECT_EQ(Saved()->getLinShi(), 1005);
  // The dialog's callback run once more (it stays set) pays nothing.
  Box()->resultFun(0);
  EXPECT_EQ(Stones(), 1005);
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手剑"}));
}

TEST_F(EquipmentBagTest, AStaleDialogOrPopupSellsAndWearsNothingElse) {
  Pd().zhuangBeiArray = {Piece("新手剑"), Piece("新手甲"), Piece("新手鞋子")};
  GiveStones(0);
  Open();
  // A dialog asked about the first piece, which goes meanwhile (worn): OK
  // must not sell 新手甲, now in its slot.
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Sale");
  auto answer = Box()->resultFun;
  Tap("DlgInfoBox/Cancel");
  Frames(4);
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Use");
  ASSERT_EQ(GridNames(), (std::vector<std::string>{"新手甲", "新手鞋子"}));
  answer(0);
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手甲", "新手鞋子"}));
  EXPECT_EQ(Stones(), 0);

  // The popup opened for slot 2 (新手鞋子); the grid refills under it so slot
  // 2 shows another piece: its buttons act on nothing.
  Tap(Grid(2));
  Pd().zhuangBeiArray.insert(Pd().zhuangBeiArray.begin(), Piece("新手手套"));
  bag->ShowZbArray();
  auto* popup = At<qmgame::QmZBInfoView>("ZBBeiBao/ZBInfo");
  popup->useZb();
  popup->Show();
  popup->saleZb();
  EXPECT_FALSE(Visible("DlgInfoBox"));
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"新手手套", "新手甲", "新手鞋子"}));
  EXPECT_EQ(WornName(3), "");
  // A grid popup's take-off button does nothing for a grid slot.
  Tap(Grid(1));
  popup->quxiaZb();
  EXPECT_EQ(WornName(4), "新手剑");
}

TEST_F(EquipmentBagTest, ForgingShowsItsCostAsksAndRaisesTheLevelOnce) {
  auto sword = Piece("新手剑");
  Pd().zhuangBeiArray = {sword};
  Pd().wupingArray = {Item("寒铁", 1)};
  GiveStones(1000);
  Open();
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Forge");
  ASSERT_TRUE(Visible("ZBDuanZao"));
  EXPECT_EQ(TextAt("ZBDuanZao/Cost"), "消耗1000灵石1寒铁");
  EXPECT_EQ(TextAt("ZBDuanZao/LingShi"), "1000灵石");
  EXPECT_EQ(TextAt("ZBDuanZao/HanTie"), "1寒铁");
  EXPECT_EQ(TextAt("ZBDuanZao/Text"), sword->getZbDataString(false));
  Tap("ZBDuanZao/Forge");
  ASSERT_TRUE(Visible("DlgInfoBox"));
  EXPECT_EQ(TextAt("DlgInfoBox/Title"), "锻造装备");
  EXPECT_EQ(TextAt("DlgInfoBox/Text"), "确认锻造新手剑\n\n消耗1000灵石1寒铁");
  auto answer = Box()->resultFun;
  Tap("DlgInfoBox/Ok");
  EXPECT_EQ(sword->level, 1);
  EXPECT_EQ(Stones(), 0);
  EXPECT_TRUE(Pd().wupingArray.empty()) << "the used-up cold iron leaves the item bag";
  EXPECT_EQ(TextAt("ZBDuanZao/Cost"), "消耗2000灵石2寒铁");
  EXPECT_EQ(TextAt("ZBDuanZao/HanTie"), "0寒铁");
  EXPECT_EQ(TextAt("ZBDuanZao/Msg"), "");
  EXPECT_EQ(Saved()->zhuangBeiArray[0]->level, 1);
  // The same OK again, with the means for it: the level was priced at 0,
  // so nothing more happens.
  GiveStones(5000);
  Pd().wupingArray = {Item("寒铁", 5)};
  answer(0);
  EXPECT_EQ(sword->level, 1);
  EXPECT_EQ(Stones(), 5000);
  // Worn afterwards, the copy keeps the level.
  At<engine::Widget>("ZBDuanZao")->Close();
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Use");
  EXPECT_EQ(Pd().useZBeiArray[4]->level, 1);
}

TEST_F(EquipmentBagTest, ForgingRefusesInOrderIntoItsMessageLine) {
  struct Case {
    const char* what;
    int32_t level;
    int stones;
    int iron;  // 0: none
    const char* msg;
  };
  const Case cases[] = {
      {"level 3, 7999 stones, no iron", 3, 7999, 0, "灵石不足"},
      {"level 3, 7 iron", 3, 8000, 7, "寒铁不足"},
      {"level 10, rich", 10, 2000000, 2000, "已是最大等级"},
  };
  auto piece = Piece("新手剑");
  Pd().zhuangBeiArray = {piece};
  Open();
  Tap(Grid(1));
  Tap("ZBBeiBao/ZBInfo/Forge");
  auto* forge = At<qmgame::QmZBDuanZaoView>("ZBDuanZao");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    piece->level = c.level;
    GiveStones(c.stones);
    Pd().wupingArray.clear();
    if (c.iron) Pd().wupingArray = {Item("寒铁", c.iron)};
    forge->ShowZbInfo();
    Tap("ZBDuanZao/Forge");
    EXPECT_EQ(TextAt("ZBDuanZao/Msg"), c.msg);
    EXPECT_FALSE(Visible("DlgInfoBox"));
    EXPECT_EQ(piece->level, c.level);
    EXPECT_EQ(Stones(), c.stones);
  }
  // A piece sold while the panel showed it: nothing is charged.
  piece->level = 0;
  GiveStones(1000);
  Pd().wupingArray = {Item("寒铁", 1)};
  forge->ShowZbInfo();
  Pd().zhuangBeiArray.clear();
  Tap("ZBDuanZao/Forge");
  EXPECT_EQ(TextAt("ZBDuanZao/Msg"), "装备不在背包中");
  EXPECT_EQ(Stones(), 1000);
  EXPECT_EQ(Pd().wupingArray.size(), 1u);
}

}  // namespace
}  // namespace bagtest
