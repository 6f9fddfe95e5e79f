// The character panel through taps: opened from the player's status panel,
// points placed, taken back and confirmed (points granted while it is open
// are kept), the paid reset, the detail sheet, the spirit roots and their
// re-roll, and the race change with its refusals and the quit a second later.
#include <memory>
#include <string>

#include "../bags/BagsTestSupport.h"
#include "foundation/QmAes.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalGameFun.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/panels/PanelsModule.h"
#include "ui/panels/QmLingGengInfoView.h"
#include "ui/panels/QmPlayerInfoView.h"
#include "ui/panels/QmZhuanZhiView.h"
#include "world/player/PlayerControl.h"

namespace bagtest {
namespace {

// Plays the character panel mostly through taps and compares the texts on screen, the live record
// behind Pd() and the copy returned by Saved(). Placed points stay pending in the panel until Ok
// writes them to the record, while the previewed stats start from useZbGwInfo, the values with
// equipment. SetUp gives the player a level 10 record with 4 unspent points and swaps the quit
// action for a counter, so a race change can be followed to its end without ending the test
// program.
class CharacterPanelTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    auto* body = engine::GameObject::Create("Player");
    body->AddComponent<qmgame::TimerManager>();
    player = body->AddComponent<qmgame::PlayerControl>();
    player->isInit = true;
    auto& pd = Pd();
    pd.name = "青云";
    pd.xiuType = 1;
    pd.playerInfo = std::make_shared<qmgame::QmGwInfo>();
    auto& s = *pd.playerInfo;
    s.name = "青云";
    s.level = 10;
    s.bLevel = 2;
    s.sLevel = 5;
    s.hpAdd = 20;
    s.mpAdd = 10;
    s.attackAdd = 5;
    s.defendAdd = 3;
    // Each of the four stats is the level times its gain, for example 10 * 20 = 200 hit points and
    // 10 * 3 = 30 defence. The reset test expects exactly these values back.
    s.hp = 200;
    s.mp = 100;
    s.attack = 50;
    s.defend = 30;
    s.allShuxing = 4;
    panel = At<qmgame::QmPlayerInfoView>("PlayerInfo");
    ASSERT_NE(panel, nullptr);
    panel->playerControl = player;
    quits = 0;
    qmgame::QmPlayerInfoView::QuitHook() = [this] { ++quits; };
  }
  void TearDown() override {
    // The hook is reached through a static call and outlives the fixture, while the lambda from
    // SetUp holds this. A lambda that does nothing replaces it before the fixture goes, so the
    // hook stays callable.
    qmgame::QmPlayerInfoView::QuitHook() = [] {};
    BagsTest::TearDown();
  }
  // A failed ASSERT_TRUE returns only from this helper; the test that called it carries on.
  void Open() {
    TapOn(Obj("PlayerState"));
    ASSERT_TRUE(Visible("PlayerInfo"));
  }
  // The gold is stored as encrypted decimal text, so a plain number has to pass through Encrypt
  // here; getGongji gives it back as a number.
  void Gold(int n) { Pd().allGongji = qmgame::QmAes::Encrypt(std::to_string(n)); }
  qmgame::QmDlgInfoBoxView* Box() { return At<qmgame::QmDlgInfoBoxView>("DlgInfoBox"); }
  // A path that finds no object counts as inactive instead of being followed through a null
  // pointer.
  bool ActiveAt(const std::string& path) { return Obj(path) && Obj(path)->activeSelf(); }

  qmgame::PlayerControl* player = nullptr;
  qmgame::QmPlayerInfoView* panel = nullptr;
  int quits = 0;
};

// The unspent points decide which half is shown: with 4 the editor is up, with 0 the plain stat
// sheet takes its place.
TEST_F(CharacterPanelTest, OpensFromTheStatusPanelWithTheEquippedStatsAndThePointEditor) {
  Open();
  EXPECT_EQ(TextAt("PlayerInfo/Name"), "青云");
  EXPECT_EQ(TextAt("PlayerInfo/Level"), qmgame::GlobalGameFun::convertLevel(2, 5));
  EXPECT_TRUE(ActiveAt("PlayerInfo/Edit"));
  EXPECT_FALSE(ActiveAt("PlayerInfo/Info"));
  EXPECT_EQ(TextAt("PlayerInfo/Edit/EditHp"), std::to_string(panel->useZbGwInfo->hp));
  EXPECT_EQ(TextAt("PlayerInfo/Edit/Jiadian"), "4");

  Pd().playerInfo->allShuxing = 0;
  // The panel is closed and opened again so that it meets the record with no points left.
  panel->Close();
  Frames(4);
  Open();
  EXPECT_FALSE(ActiveAt("PlayerInfo/Edit"));
  EXPECT_TRUE(ActiveAt("PlayerInfo/Info"));
  EXPECT_EQ(TextAt("PlayerInfo/Info/Attack"), std::to_string(panel->useZbGwInfo->attack));
}

// Three points added and one taken back leave 2 pending. For hit points the preview is then the
// equipped value + 2 * 20, with 4 - 2 = 2 points still to place.
TEST_F(CharacterPanelTest, PointsPlacedOnEachStatPreviewAndConfirmByItsGain) {
  struct Case {
    int kind;
    const char* stat;
    // The pointer to member lets one loop read the same stat from the base record, the equipped
    // stats and the save.
    int32_t qmgame::QmGwInfo::*field;
    int32_t gain;
  };
  const Case cases[] = {{1, "Hp", &qmgame::QmGwInfo::hp, 20},
                        {2, "Mp", &qmgame::QmGwInfo::mp, 10},
                        {3, "Attack", &qmgame::QmGwInfo::attack, 5},
                        {4, "Defend", &qmgame::QmGwInfo::defend, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    // The row before has spent 2 points, so the 4 are restored to keep the expected numbers equal
    // for every row.
    Pd().playerInfo->allShuxing = 4;
    panel->Close();
    Frames(4);
    Open();
    // Both values are needed: the preview counts from the equipped stat, but Ok raises the base
    // stat in the record. Mixing them up would write the equipment's bonus into the record for
    // good.
    const int32_t base = Pd().playerInfo.get()->*c.field;
    const int32_t equipped = panel->useZbGwInfo.get()->*c.field;
    const std::string k = std::to_string(c.kind);
    Tap("PlayerInfo/Edit/Add" + k);
    Tap("PlayerInfo/Edit/Add" + k);
    Tap("PlayerInfo/Edit/Add" + k);
    Tap("PlayerInfo/Edit/Sub" + k);
    EXPECT_EQ(TextAt("PlayerInfo/Edit/Edit" + std::string(c.stat)), std::to_string(equipped + 2 * c.gain));
    EXPECT_EQ(TextAt("PlayerInfo/Edit/Edit" + std::string(c.stat) + "Add"), "2");
    EXPECT_EQ(TextAt("PlayerInfo/Edit/Jiadian"), "2");
    Tap("PlayerInfo/Edit/Ok");
    EXPECT_EQ(Pd().playerInfo.get()->*c.field, base + 2 * c.gain);
    EXPECT_EQ(Pd().playerInfo->allShuxing, 2);
    auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->playerInfo.get()->*c.field, base + 2 * c.gain);
    ASSERT_NE(player->useZbplayerInfo, nullptr);
    EXPECT_EQ(player->useZbplayerInfo->curHp, player->useZbplayerInfo->hp) << "rebuilt at full hit points";
  }
}

// Confirming must subtract the points used from the record's present total: 4 + 4 - 2 = 6. Writing
// back the panel's own remainder would give 2 and lose the new points. The two placed points add 2
// * 20 to the 200 hit points.
TEST_F(CharacterPanelTest, PointsGrantedWhileThePanelIsOpenAreKeptOnConfirm) {
  Open();
  panel->editAdd(1);
  panel->editAdd(1);
  Pd().playerInfo->allShuxing += 4;  // a level-up while the panel is open
  panel->editOk();
  EXPECT_EQ(Pd().playerInfo->allShuxing, 6);
  EXPECT_EQ(Pd().playerInfo->hp, 240);
}

TEST_F(CharacterPanelTest, EditsThatCannotHappenDoNothingAndUnconfirmedPointsAreDroppedOnClose) {
  Open();
  // The stat kinds run from 1 to 4, so 0 and 5 are the nearest values outside. Neither they nor
  // taking back a point never placed may change the number of points.
  panel->editAdd(0);
  panel->editAdd(5);
  panel->editSub(2);  // nothing pending
  EXPECT_EQ(panel->allShuxing, 4);
  for (int i = 0; i < 6; ++i) panel->editAdd(3);
  EXPECT_EQ(panel->attackAdd, 4) << "no more than the points there are";
  EXPECT_EQ(panel->allShuxing, 0);
  panel->Close();
  Frames(4);
  Open();
  EXPECT_EQ(panel->attackAdd, 0);
  EXPECT_EQ(panel->allShuxing, 4);
  // The record still has its 50 attack, because pending points reach it only through the confirm.
  EXPECT_EQ(Pd().playerInfo->attack, 50);
}

TEST_F(CharacterPanelTest, ResetCostsAHundredImmortalGoldThroughTheDialog) {
  // 999 is not what a reset yields, so it tells the two outcomes apart: still 999 after the
  // refusal, 200 after the paid reset.
  Pd().playerInfo->hp = 999;
  Gold(99);
  Open();
  Tap("PlayerInfo/ChongZhi");
  ASSERT_NE(Box(), nullptr);
  ASSERT_TRUE(Box()->resultFun);
  // The test answers for the player: calling resultFun with 0 is what goes ahead with the reset.
  // The refusal has to come first, as Saved() is null only while nothing has been saved.
  Box()->resultFun(0);
  EXPECT_EQ(qmgame::HudHistory::toasts().back(), "仙金不足");
  EXPECT_EQ(Pd().playerInfo->hp, 999);
  EXPECT_EQ(Saved(), nullptr) << "a refusal saves nothing";

  Gold(100);
  Tap("PlayerInfo/ChongZhi");
  Box()->resultFun(0);
  EXPECT_EQ(Pd().getGongji(), 0);
  EXPECT_EQ(Pd().playerInfo->hp, 200);
  EXPECT_EQ(Pd().playerInfo->mp, 100);
  EXPECT_EQ(Pd().playerInfo->attack, 50);
  EXPECT_EQ(Pd().playerInfo->defend, 30);
  EXPECT_EQ(Pd().playerInfo->allShuxing, 36);
  EXPECT_EQ(TextAt("PlayerInfo/Edit/Jiadian"), "36");
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->playerInfo->allShuxing, 36);
}

TEST_F(CharacterPanelTest, DetailSheetAndSpiritRootsShowTheirTexts) {
  Open();
  Tap("PlayerInfo/Detail");
  EXPECT_TRUE(Visible("PlayerDetail"));
  EXPECT_EQ(TextAt("PlayerDetail/Text"), Pd().getPlayerDetailStr());
  Tap("PlayerDetail/Close");
  Frames(4);

  auto& s = *Pd().playerInfo;
  // Eight different values, so two roots swapped in the text would show.
  s.wxjing = 1, s.wxmu = 2, s.wxshui = 3, s.wxhuo = 4, s.wxtu = 5, s.wxBing = 6, s.wxLei = 7, s.wxDu = 8;
  Tap("PlayerInfo/LingGeng");
  EXPECT_TRUE(Visible("LingGengInfo"));
  EXPECT_EQ(TextAt("LingGengInfo/Text"), "金：1\n木：2\n水：3\n火：4\n土：5\n冰：6\n雷：7\n毒：8");
  Tap("LingGengInfo/Help");
  // The help box only informs, so it must carry no callback that an answer could run.
  EXPECT_EQ(Box()->resultFun, nullptr);

  // The detail sheet is opened again beside the spirit roots, so that closing the panel has two
  // open windows to take along.
  panel->showDetailBtn();
  panel->Close();
  Frames(4);
  EXPECT_FALSE(Visible("PlayerDetail"));
  EXPECT_FALSE(Visible("LingGengInfo"));
}

TEST_F(CharacterPanelTest, ReRollCostsFiftyAndDrawsNewRoots) {
  Open();
  Tap("PlayerInfo/LingGeng");
  Gold(49);
  Tap("LingGengInfo/ChongZhi");
  EXPECT_EQ(qmgame::HudHistory::toasts().back(), "需要50仙金");
  EXPECT_EQ(Pd().getGongji(), 49);

  Gold(50);
  auto& s = *Pd().playerInfo;
  // With the old roots at 0, a sum of 100 or more can only come from the new draw.
  s.wxjing = s.wxmu = s.wxshui = s.wxhuo = s.wxtu = s.wxBing = s.wxLei = s.wxDu = 0;
  Tap("LingGengInfo/ChongZhi");
  EXPECT_EQ(Pd().getGongji(), 0);
  const int32_t roots[] = {s.wxjing, s.wxmu, s.wxshui, s.wxhuo, s.wxtu, s.wxBing, s.wxLei, s.wxDu};
  int sum = 0;
  for (int32_t r : roots) {
    // The draw is random, so only its limits are checked: each root lies within 0 to 101 and
    // together they reach at least 100.
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 101);
    sum += r;
  }
  EXPECT_GE(sum, 100);
  // The label is two characters of three UTF-8 bytes each, hence 6 bytes plus the digits: a root
  // of 42 compares the first 8 bytes.
  EXPECT_EQ(TextAt("LingGengInfo/Text").substr(0, 6 + std::to_string(s.wxjing).size()),
            "金：" + std::to_string(s.wxjing));
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->playerInfo->wxjing, s.wxjing);
}

TEST_F(CharacterPanelTest, RaceChangeRefusesInItsTextAndQuitsASecondAfterSuccess) {
  Open();
  Tap("PlayerInfo/ZhuanZhiBtn");
  EXPECT_EQ(TextAt("ZhuanZhi/Text"), "10次转职机会");
  // The gold is enough here and the race is the current one; next the race differs and the gold is
  // one short. Each refusal thus has a single cause.
  Gold(300);
  Tap("ZhuanZhi/Race1");
  EXPECT_EQ(TextAt("ZhuanZhi/Text"), "相同种族");
  Gold(299);
  Tap("ZhuanZhi/Race2");
  EXPECT_EQ(TextAt("ZhuanZhi/Text"), "需要300仙金");
  EXPECT_EQ(Pd().zhuanzhiCount, 10);
  EXPECT_EQ(Pd().getGongji(), 299);

  Gold(300);
  // The level is moved off the 10 of SetUp, so the rebuilt stats must follow the present level:
  // hit points become 12 times the gain in the new race's table row.
  Pd().playerInfo->level = 12;
  Tap("ZhuanZhi/Race2");
  EXPECT_EQ(TextAt("ZhuanZhi/Text"), "转职成功");
  EXPECT_EQ(Pd().getGongji(), 0);
  EXPECT_EQ(Pd().zhuanzhiCount, 9);
  EXPECT_EQ(Pd().xiuType, 2);
  EXPECT_EQ(Pd().linshouAttack, 120);
  const auto row = qmgame::QmGwInfoArray::GetInstance().getGwInfoById(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Pd().playerInfo->hp, 12 * row->hpAdd);
  EXPECT_EQ(Pd().playerInfo->jinjieXiuwei, int64_t{12} * 12 * 2 * 10000);
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->xiuType, 2);
  // The save is already there while the quit is still pending, so the change cannot be lost when
  // the program ends.
  EXPECT_EQ(quits, 0);
  Frames(9);
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace bagtest
