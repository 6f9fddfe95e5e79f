// The spirit-beast equipment bag through taps: opening it for a beast, the
// rank toasts against the beast's own rank, the first empty slot of any
// type (placeholders count as empty), the full set, taking off (a full bag
// refuses silently), the stat sheet with the pieces applied, the deployed
// beast rebuilt whichever beast was dressed, and a released beast that
// wears nothing. Nothing here saves.
#include <memory>
#include <string>
#include <vector>

#include "BagsTestSupport.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/Guid.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/bags/QmLsUseZbItemView.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/bags/QmLsZbItemView.h"
#include "ui/bags/QmZBInfoView.h"
#include "ui/hud/HudHistory.h"

namespace bagtest {
namespace {

using qmgame::QmGwInfo;
using qmgame::QmZbInfo;

class BeastEquipmentBagTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    auto& pd = Pd();
    pd.playerInfo = std::make_shared<QmGwInfo>();
    pd.playerInfo->id = 1;  // a race without the beast scaling
    pd.playerInfo->bLevel = 5;
    pd.lingShouArray = {Beast("小红龙", 2), Beast("小青龙", 3)};
    bag = At<qmgame::QmLsZBBeiBaoView>("LsZBBeiBao");
    ASSERT_NE(bag, nullptr);
  }

  static std::shared_ptr<QmGwInfo> Beast(const std::string& name, int32_t rank) {
    auto b = std::make_shared<QmGwInfo>();
    b->name = name;
    b->uid = engine::NewGuid();
    b->gwType = qmgame::GwType::lingshou;
    b->bLevel = rank;
    b->hp = 500;
    b->attack = 100;
    return b;
  }
  // A rolled piece: flat attack plus one affix of attackAdd percent.
  static std::shared_ptr<QmZbInfo> Rolled(const std::string& name, int32_t levelType, int32_t attack = 10,
                                          int32_t attackAdd = 0, qmgame::QmZbType type = qmgame::QmZbType::wq) {
    auto z = std::make_shared<QmZbInfo>();
    z->name = name;
    z->uid = engine::NewGuid();
    z->levelType = levelType;
    z->zbType = type;
    z->attack = attack;
    z->imagePath = "Icons/Zb/" + name;
    qmgame::QmZbInfoValue affix;
    affix.attackAdd = attackAdd;
    z->baseArray = std::vector<qmgame::QmZbInfoValue>{affix};
    return z;
  }
  // A slot record without an affix list: shown and counted as empty.
  static std::shared_ptr<QmZbInfo> Placeholder() {
    auto z = std::make_shared<QmZbInfo>();
    z->name = "占位";
    return z;
  }

  QmGwInfo& B(size_t i) { return *Pd().lingShouArray[i]; }
  void Open(size_t beast) {
    bag->showLsZbBao(Pd().lingShouArray[beast]);
    Frames(2);
    ASSERT_TRUE(Visible("LsZBBeiBao"));
  }
  static std::string Grid(int i) { return "LsZBBeiBao/Slots/Slot" + std::to_string(i); }
  static std::string Worn(int i) {
    static const char* names[] = {"One", "Two", "Three"};
    return std::string("LsZBBeiBao/Worn/") + names[i];
  }
  // Taps grid slot i and the popup's wear button.
  void Wear(int gridSlot) {
    Tap(Grid(gridSlot));
    ASSERT_TRUE(Visible("LsZBBeiBao/ZBInfo"));
    Tap("LsZBBeiBao/ZBInfo/Use");
  }
  void TakeOff(int wornSlot) {
    Tap(Worn(wornSlot));
    ASSERT_TRUE(Visible("LsZBBeiBao/UseZBInfo"));
    Tap("LsZBBeiBao/UseZBInfo/TakeOff");
  }
  std::vector<std::string> SlotNames(size_t beast) {
    std::vector<std::string> out;
    for (auto& p : B(beast).useZhuangbeiArray) out.push_back(p ? p->name : "");
    return out;
  }
  std::vector<std::string> GridNames() {
    std::vector<std::string> out;
    for (auto& p : Pd().zhuangBeiArray) out.push_back(p->name);
    return out;
  }
  static std::string LastToast() {
    auto t = qmgame::HudHistory::toasts();
    return t.empty() ? "" : t.back();
  }
  // The stat sheet the panel shows for beast i: a copy with its pieces on.
  std::string Sheet(size_t beast) {
    auto copy = qmgame::QmDeepCopyTool::DeepClone(Pd().lingShouArray[beast]);
    Pd().UseGwSlefZBeiData(*copy);
    return Pd().getLsDetailStr(*copy);
  }
  // A deployed beast object for beast i, hurt.
  qmgame::CreatureMinds* Deploy(size_t beast) {
    auto* go = engine::GameObject::Create("Beast");
    go->SetTag("Player");
    auto* minds = go->AddComponent<qmgame::CreatureMinds>();
    minds->setGwInfo(Pd().lingShouArray[beast], qmgame::AiType::lingshou);
    minds->qmUseZbGwInfo->curHp = 1;
    GlobalData::GetInstance().curLingshouCreatureMinds = minds;
    return minds;
  }

  qmgame::QmLsZBBeiBaoView* bag = nullptr;
};

TEST_F(BeastEquipmentBagTest, OpeningShowsTheBeastItsThreeSlotsTheGridAndTheSheet) {
  Pd().zhuangBeiArray = {Rolled("新手剑", 1), Rolled("新手甲", 1), Rolled("新手鞋子", 1)};
  B(0).useZhuangbeiArray = {nullptr, Rolled("青铜剑", 1, 40, 10), Placeholder()};
  ASSERT_FALSE(Visible("LsZBBeiBao"));
  Open(0);
  EXPECT_EQ(TextAt("LsZBBeiBao/GwName"), "小红龙");
  EXPECT_EQ(TextAt("LsZBBeiBao/Count"), "3/60");
  for (int i = 1; i <= 60; ++i) EXPECT_EQ(ImageOn(Grid(i) + "/Icon"), i <= 3) << i;
  EXPECT_EQ(At<engine::Image>(Grid(2) + "/Icon")->sprite(), "Icons/Zb/新手甲");
  // Slot 1 shows its piece; the empty slot and the placeholder show nothing;
  // every background stays.
  EXPECT_FALSE(ImageOn(Worn(0) + "/Icon"));
  EXPECT_TRUE(ImageOn(Worn(1) + "/Icon"));
  EXPECT_FALSE(ImageOn(Worn(2) + "/Icon"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ImageOn(Worn(i) + "/Back")) << i;
  EXPECT_EQ(At<qmgame::QmLsUseZbItemView>(Worn(2))->qmZbInfo, nullptr);
  // (100 + 40) raised by 10 percent.
  EXPECT_EQ(TextAt("LsZBBeiBao/Stats").substr(0, std::string("生命：500  灵力：0\n攻击：154  ").size()),
            "生命：500  灵力：0\n攻击：154  ");
  EXPECT_EQ(TextAt("LsZBBeiBao/Stats"), Sheet(0));
  // A placeholder opens no popup; the real piece does.
  Tap(Worn(2));
  EXPECT_FALSE(Visible("LsZBBeiBao/UseZBInfo"));
  Tap(Worn(1));
  EXPECT_TRUE(Visible("LsZBBeiBao/UseZBInfo"));
  EXPECT_EQ(TextAt("LsZBBeiBao/UseZBInfo/Text"), B(0).useZhuangbeiArray[1]->getZbDataString(true));
}

TEST_F(BeastEquipmentBagTest, WearingChecksTheBeastsRankAndFillsTheFirstEmptySlot) {
  struct Case {
    const char* what;
    int32_t beastRank;
    int32_t levelType;
    std::vector<std::string> before;  // "" empty, "占位" a placeholder, else a piece
    std::vector<std::string> after;
    const char* toast;  // "" none
  };
  const Case cases[] = {
      {"big rank 2 and a grade-3 piece", 2, 3, {"", "", ""}, {"", "", ""}, "结丹期以上可用"},
      {"grade 4 above rank 3", 3, 4, {"", "", ""}, {"", "", ""}, "元婴期以上可用"},
      {"grade 2 above rank 1", 1, 2, {"", "", ""}, {"", "", ""}, "筑基期以上可用"},
      {"grade 7 above rank 4 has the lowest text", 4, 7, {"", "", ""}, {"", "", ""}, "筑基期以上可用"},
      {"an equal rank is enough", 3, 3, {"", "", ""}, {"新", "", ""}, ""},
      {"slot 0 taken: slot 1", 2, 1, {"甲", "", ""}, {"甲", "新", ""}, ""},
      {"a gap is filled before the end", 2, 1, {"甲", "", "乙"}, {"甲", "新", "乙"}, ""},
      {"a placeholder is filled first", 2, 1, {"占位", "甲", ""}, {"新", "甲", ""}, ""},
      {"all three taken", 2, 1, {"甲", "乙", "丙"}, {"甲", "乙", "丙"}, "装备已满，可先取下"},
      {"a low rank is told before the full set", 1, 2, {"甲", "乙", "丙"}, {"甲", "乙", "丙"},
       "筑基期以上可用"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qmgame::HudHistory::Clear();
    B(0).bLevel = c.beastRank;
    for (size_t i = 0; i < 3; ++i) {
      const std::string& n = c.before[i];
      B(0).useZhuangbeiArray[i] = n.empty() ? nullptr : n == "占位" ? Placeholder() : Rolled(n, 1);
    }
    Pd().zhuangBeiArray = {Rolled("新", c.levelType), Rolled("旧", 1)};
    const std::string uid = Pd().zhuangBeiArray[0]->uid;
    bag->Close();
    Frames(4);
    Open(0);
    Wear(1);
    EXPECT_EQ(SlotNames(0), c.after);
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_FALSE(Visible("LsZBBeiBao/ZBInfo")) << "the popup closes";
    const bool worn = std::string(c.toast).empty();
    const std::vector<std::string> gridAfter = worn ? std::vector<std::string>{"旧"} : std::vector<std::string>{"新", "旧"};
    EXPECT_EQ(GridNames(), gridAfter);
    EXPECT_EQ(TextAt("LsZBBeiBao/Count"), worn ? "1/60" : "2/60");
    EXPECT_EQ(TextAt("LsZBBeiBao/Stats"), Sheet(0));
    if (worn) {
      // A copy of the bag's piece, the same uid; the worn slot shows it.
      for (size_t i = 0; i < 3; ++i)
        if (c.after[i] == "新") {
          EXPECT_EQ(B(0).useZhuangbeiArray[i]->uid, uid);
          EXPECT_TRUE(ImageOn(Worn(static_cast<int>(i)) + "/Icon"));
        }
    }
  }
}

TEST_F(BeastEquipmentBagTest, ThreePiecesOfOneTypeAreWornAndTheSheetFollowsThePercentRule) {
  // Three swords: flat attack summed, the percents summed once over the total.
  Pd().zhuangBeiArray = {Rolled("剑一", 1, 20, 10), Rolled("剑二", 1, 30, 5), Rolled("剑三", 1, 50, 5),
                         Rolled("头盔", 1, 0, 0, qmgame::QmZbType::tou)};
  Open(1);
  const std::string before = TextAt("LsZBBeiBao/Stats");
  EXPECT_EQ(before.substr(0, before.find('\n', before.find("攻击"))), "生命：500  灵力：0\n攻击：100  防御：0");
  for (int i = 0; i < 3; ++i) Wear(1);
  EXPECT_EQ(SlotNames(1), (std::vector<std::string>{"剑一", "剑二", "剑三"}));
  EXPECT_EQ(GridNames(), std::vector<std::string>{"头盔"});
  const std::string after = TextAt("LsZBBeiBao/Stats");
  // (100 + 20 + 30 + 50) * (100 + 20) / 100 = 240.
  EXPECT_EQ(after.substr(0, after.find('\n', after.find("攻击"))), "生命：500  灵力：0\n攻击：240  防御：0");
  EXPECT_EQ(after, Sheet(1));
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"", "", ""})) << "the other beast is untouched";
  // A fourth piece does not fit and nothing is swapped.
  Wear(1);
  EXPECT_EQ(LastToast(), "装备已满，可先取下");
  EXPECT_EQ(GridNames(), std::vector<std::string>{"头盔"});
}

TEST_F(BeastEquipmentBagTest, TakingOffReturnsACopyToTheBagEndAndAFullBagRefusesSilently) {
  B(0).useZhuangbeiArray = {Rolled("甲", 1, 10), Rolled("乙", 1, 20), nullptr};
  const std::string uid = B(0).useZhuangbeiArray[1]->uid;
  Pd().zhuangBeiArray = {Rolled("旧", 1)};
  Open(0);
  TakeOff(1);
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"甲", "", ""}));
  EXPECT_EQ(GridNames(), (std::vector<std::string>{"旧", "乙"}));
  EXPECT_EQ(Pd().zhuangBeiArray[1]->uid, uid);
  EXPECT_FALSE(ImageOn(Worn(1) + "/Icon"));
  EXPECT_TRUE(ImageOn(Grid(2) + "/Icon"));
  EXPECT_EQ(TextAt("LsZBBeiBao/Count"), "2/60");
  EXPECT_EQ(TextAt("LsZBBeiBao/Stats"), Sheet(0));
  EXPECT_FALSE(Visible("LsZBBeiBao/UseZBInfo"));
  // The next piece goes into the freed slot 1.
  Wear(1);
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"甲", "旧", ""}));

  // Sixty pieces in the bag: nothing happens and nothing is said.
  qmgame::HudHistory::Clear();
  Pd().zhuangBeiArray.clear();
  for (int i = 0; i < 60; ++i) Pd().zhuangBeiArray.push_back(Rolled("填" + std::to_string(i), 1));
  bag->ShowZbArray();
  TakeOff(0);
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"甲", "旧", ""}));
  EXPECT_EQ(Pd().zhuangBeiArray.size(), 60u);
  EXPECT_TRUE(qmgame::HudHistory::toasts().empty());
  EXPECT_TRUE(ImageOn(Worn(0) + "/Icon"));
  // 59: it comes off.
  Pd().zhuangBeiArray.pop_back();
  TakeOff(0);
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"", "旧", ""}));
  EXPECT_EQ(Pd().zhuangBeiArray.size(), 60u);
}

TEST_F(BeastEquipmentBagTest, EveryChangeRebuildsTheDeployedBeastWhicheverBeastIsDressed) {
  Pd().zhuangBeiArray = {Rolled("剑一", 1, 50, 0), Rolled("剑二", 1, 100, 0)};
  auto* deployed = Deploy(0);
  ASSERT_EQ(deployed->qmUseZbGwInfo->attack, 100);
  // Dressing the other beast still rebuilds the deployed one, with full hit points.
  Open(1);
  Wear(1);
  EXPECT_EQ(SlotNames(1)[0], "剑一");
  EXPECT_EQ(deployed->qmUseZbGwInfo->curHp, deployed->qmUseZbGwInfo->hp);
  EXPECT_EQ(deployed->qmUseZbGwInfo->attack, 100) << "its own record has no piece";
  // Dressing the deployed beast: its combat copy carries the piece at once.
  deployed->qmUseZbGwInfo->curHp = 1;
  bag->Close();
  Frames(4);
  Open(0);
  Wear(1);
  EXPECT_EQ(deployed->qmUseZbGwInfo->attack, 200);
  EXPECT_EQ(deployed->qmUseZbGwInfo->curHp, deployed->qmUseZbGwInfo->hp);
  deployed->qmUseZbGwInfo->curHp = 1;
  TakeOff(0);
  EXPECT_EQ(deployed->qmUseZbGwInfo->attack, 100);
  EXPECT_EQ(deployed->qmUseZbGwInfo->curHp, deployed->qmUseZbGwInfo->hp);
}

TEST_F(BeastEquipmentBagTest, NothingIsSavedUntilTheNextSaveOfTheCharacter) {
  Pd().zhuangBeiArray = {Rolled("剑一", 1)};
  GlobalData::GetInstance().SavePlayerData();
  Open(0);
  Wear(1);
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->zhuangBeiArray.size(), 1u);
  EXPECT_EQ(saved->lingShouArray[0]->useZhuangbeiArray[0], nullptr);
  GlobalData::GetInstance().SavePlayerData();
  saved = Saved();
  EXPECT_TRUE(saved->zhuangBeiArray.empty());
  ASSERT_NE(saved->lingShouArray[0]->useZhuangbeiArray[0], nullptr);
  EXPECT_EQ(saved->lingShouArray[0]->useZhuangbeiArray[0]->name, "剑一");
}

TEST_F(BeastEquipmentBagTest, ABeastReleasedWhileItsBagIsOpenWearsNothingAndKeepsThePiece) {
  Pd().zhuangBeiArray = {Rolled("剑一", 1)};
  auto released = Pd().lingShouArray[0];
  released->useZhuangbeiArray[2] = Rolled("乙", 1);
  Open(0);
  Pd().lingShouArray.erase(Pd().lingShouArray.begin());
  Wear(1);
  EXPECT_EQ(GridNames(), std::vector<std::string>{"剑一"}) << "the piece stays in the bag";
  EXPECT_EQ(released->useZhuangbeiArray[0], nullptr);
  TakeOff(2);
  EXPECT_EQ(GridNames(), std::vector<std::string>{"剑一"}) << "no piece comes back from a beast that is gone";
}

TEST_F(BeastEquipmentBagTest, APopupLeftOpenOnARefilledSlotWearsNothing) {
  Pd().zhuangBeiArray = {Rolled("剑一", 1), Rolled("剑二", 1)};
  Open(0);
  Tap(Grid(1));
  ASSERT_TRUE(Visible("LsZBBeiBao/ZBInfo"));
  Pd().zhuangBeiArray.erase(Pd().zhuangBeiArray.begin());
  bag->ShowZbArray();  // slot 1 now shows 剑二
  Tap("LsZBBeiBao/ZBInfo/Use");
  EXPECT_EQ(SlotNames(0), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(GridNames(), std::vector<std::string>{"剑二"});
}

TEST_F(BeastEquipmentBagTest, TheLogFollowsEachStep) {
  Pd().zhuangBeiArray = {Rolled("剑一", 1)};
  B(0).useZhuangbeiArray[2] = Placeholder();
  engine::LogCapture log;
  Open(0);
  Wear(1);
  std::vector<std::string> lines;
  for (const auto& l : log.lines())
    for (const char* step : {"ShowUseZbArray", "useZhuangbeiArray [", "ShowZbArray", "zb item add", "not use view ls show",
                             "OnPointerDown", "ls use zb ---", "path is Icons/Zb/剑一"})
      if (l.text.find(step) != std::string::npos) lines.push_back(step);
  const std::vector<std::string> expected = {
      "ShowUseZbArray", "useZhuangbeiArray [", "ShowZbArray", "path is Icons/Zb/剑一", "zb item add",  // opened
      "OnPointerDown", "not use view ls show", "path is Icons/Zb/剑一",  // the popup filled,
      "path is Icons/Zb/剑一",                                            // and again as it shows
      "ls use zb ---", "ShowUseZbArray", "useZhuangbeiArray [", "path is Icons/Zb/剑一", "ShowZbArray"};  // worn
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(log.Contains("useZhuangbeiArray [-, -, 占位 (no affixes)]"));
  EXPECT_TRUE(log.Contains("useZhuangbeiArray [剑一 " + B(0).useZhuangbeiArray[0]->uid + ", -, 占位 (no affixes)]"));
  // A grid slot without a piece says so and does nothing.
  log.Clear();
  At<qmgame::QmLsZbItemView>(Grid(1))->UseZbInfo();
  EXPECT_TRUE(log.Contains("ls use zb ---"));
  EXPECT_TRUE(log.Contains("ls qmZbInfo - is null-"));
}

}  // namespace
}  // namespace bagtest
