// The spirit-beast bag through taps: opened from the right-hand menu's 灵兽
// and from the beast's status panel, deploying (the pill spent, the beast
// beside the player, the status panel full, the bag closed), a second beast
// while one is deployed, resting, releasing (also the beast marked deployed
// after a reload, with no object), the beast's points and their reset, the
// refusals that charge nothing, the way to its equipment bag, a deployed beast that dies while the bag
// shows it, and the one shared record through a save and a reload.
#include <memory>
#include <string>

#include "BagsTestSupport.h"
#include "creature_ai/CreatureAiModule.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/animation/AnimationModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "foundation/QmAes.h"
#include "foundation/TimerManager.h"
#include "foundation/records/RecordJson.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/bags/QmGwJdInfoView.h"
#include "ui/bags/QmLingshouBaoView.h"
#include "ui/bags/QmLinshouInfoView.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/hud/HudHistory.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/hud/QmLingshouStateView.h"
#include "world/player/PlayerControl.h"

namespace bagtest {
namespace {

using qmgame::CreatureMinds;
using qmgame::QmGwInfo;

class BeastBagTest : public BagsTest {
 protected:
  // The HUD is built first, then the modules a live creature needs, then a player object by hand.
  // Its position (5, 2, 7) is what the placement test measures from.
  void SetUp() override {
    BagsTest::SetUp();
    engine::InstallPhysics();
    engine::InstallNavigation();
    engine::InstallAnimation();
    qmgame::InstallCreatureAi();
    auto* body = engine::GameObject::Create("Player");
    body->SetTag("Player");
    body->transform()->SetPosition({5, 2, 7});
    body->AddComponent<qmgame::TimerManager>();
    player = body->AddComponent<qmgame::PlayerControl>();
    player->isInit = true;
    auto& pd = Pd();
    pd.name = "青云";
    pd.playerInfo = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmGwInfoArray::GetInstance().getGwInfoById(2));
    pd.playerInfo->level = 10;
    // The list holds these same objects, not copies, so a test can change a beast through red or
    // blue and the bag works on the changed record.
    red = Beast("小红龙");
    blue = Beast("小蓝龙");
    pd.lingShouArray = {red, blue};
    Pills(5);
    // Toasts are kept in a static history, so older ones would otherwise show up in LastToast.
    qmgame::HudHistory::Clear();
    Frames(1);
  }
  void TearDown() override {
    // The deployed beast is held in a global, so it is let go before the base tear-down and can't
    // reach the next test.
    GlobalData::GetInstance().curLingshouCreatureMinds = nullptr;
    BagsTest::TearDown();
  }

  // The row is cloned so that changes to level, prefab path or points stay out of the shared
  // table.
  static std::shared_ptr<QmGwInfo> Beast(const std::string& name) {
    auto b = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmGwInfoArray::GetInstance().getGwInfo(name));
    b->gwType = qmgame::GwType::lingshou;
    b->initData();
    return b;
  }
  // The other item always comes first, which makes the list's size telling: two entries with
  // pills, one when the pill entry is gone.
  static void Pills(int n) {
    auto& items = Pd().wupingArray;
    items.clear();
    items.push_back(Item("寒铁", 2));
    if (n > 0) items.push_back(Item("御灵丸", n));
  }
  // Gives 0 both for a missing entry and for one with a count of 0; tests that care check the
  // list's size too.
  static int PillCount() {
    for (const auto& w : Pd().wupingArray)
      if (w && w->name == "御灵丸") return w->count;
    return 0;
  }
  // The gold is stored as encrypted text, so a test can't assign a plain number; getGongji reads
  // it back as one.
  static void Gold(int n) { Pd().allGongji = qmgame::QmAes::Encrypt(std::to_string(n)); }
  // An empty string means no toast, which is what the refusals without a message compare against.
  static std::string LastToast() {
    auto t = qmgame::HudHistory::toasts();
    return t.empty() ? std::string() : t.back();
  }
  // A plain pointer that does not notice the object's end. Tests that expect the beast to go keep
  // it in an engine::Ref, which turns false once the object is destroyed.
  static CreatureMinds* Deployed() { return GlobalData::GetInstance().curLingshouCreatureMinds.get(); }
  static int Beasts() { return static_cast<int>(engine::FindObjectsOfType<CreatureMinds>().size()); }

  // A failed check here ends only the helper, so the calling test goes on. Opening also saves the
  // record, which several tests use as their save.
  void OpenBag() {
    Tap("RightMenu/Btn4");
    Frames(2);
    ASSERT_TRUE(Visible("LingshouBao"));
  }
  // Starts from the right-hand menu and does not check the outcome, so the same helper serves both
  // successful deployments and refusals.
  void Deploy(int slot) {
    OpenBag();
    Tap("LingshouBao/Slots/Slot" + std::to_string(slot));
    Tap("LingshouBao/Info/ChuZhan");
    Frames(2);
  }
  std::string Info() { return TextAt("LingshouBao/Info/Text"); }
  // Reads the mark the player sees, which need not agree with the beast whose views are open.
  bool Selected(int slot) { return ImageOn("LingshouBao/Slots/Slot" + std::to_string(slot) + "/Select"); }
  qmgame::QmDlgInfoBoxView* Box() { return At<qmgame::QmDlgInfoBoxView>("DlgInfoBox"); }
  bool StatusShown() { return Visible("LingshouState"); }

  qmgame::PlayerControl* player = nullptr;
  std::shared_ptr<QmGwInfo> red, blue;
};

TEST_F(BeastBagTest, TheMenuOpensTheBagAndAPressOpensTheBeastsTwoViews) {
  OpenBag();
  EXPECT_EQ(TextAt("LingshouBao/Title"), "<color=#ffcc33>灵兽</color>");
  EXPECT_TRUE(ImageOn("LingshouBao/Slots/Slot1/Icon"));
  EXPECT_TRUE(ImageOn("LingshouBao/Slots/Slot2/Icon"));
  EXPECT_FALSE(ImageOn("LingshouBao/Slots/Slot3/Icon"));
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  EXPECT_FALSE(Visible("LingshouBao/JdInfo"));
  ASSERT_NE(Saved(), nullptr) << "every opening of the bag saves";

  Tap("LingshouBao/Slots/Slot2");
  EXPECT_TRUE(Visible("LingshouBao/Info"));
  EXPECT_TRUE(Visible("LingshouBao/JdInfo"));
  EXPECT_TRUE(Selected(2));
  EXPECT_FALSE(Selected(1));
  // rfind with position 0 can match only at the start, so this asks whether the text begins with
  // the name.
  EXPECT_EQ(Info().rfind("小蓝龙\n星级：", 0), 0u) << Info();
  EXPECT_NE(Info().find("参战状态：未参战\n"), std::string::npos);
  auto* points = At<qmgame::QmGwJdInfoView>("LingshouBao/JdInfo");
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->qmGwInfo, blue);
  // The view shows the hit points of its useZbGwInfo, not those of the list entry directly.
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Info/Hp"), std::to_string(points->useZbGwInfo->hp));

  Tap("LingshouBao/Info/Close");
  Frames(4);
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  Tap("LingshouBao/Close");
  Frames(4);
  EXPECT_FALSE(Visible("LingshouBao"));
  EXPECT_FALSE(Visible("LingshouBao/JdInfo")) << "closing the bag closes both views";
}

TEST_F(BeastBagTest, DeployingWithTheLastPillPlacesTheBeastBesideThePlayerAtFullHitPoints) {
  Pills(1);
  // Creature controllers are counted before and after, so the check does not depend on how many
  // already exist.
  const int before = Beasts();
  OpenBag();
  Tap("LingshouBao/Slots/Slot1");
  auto* info = At<qmgame::QmLinshouInfoView>("LingshouBao/Info");
  ASSERT_NE(info, nullptr);
  info->chanZhanBtn();  // the button's own call, to see the placement before the first step
  EXPECT_EQ(PillCount(), 0);
  // The last pill has to remove its entry; a count of 0 left in the list would also satisfy
  // PillCount.
  ASSERT_EQ(Pd().wupingArray.size(), 1u) << "the pill's entry left the item bag";
  EXPECT_EQ(Pd().wupingArray[0]->name, "寒铁");

  CreatureMinds* beast = Deployed();
  ASSERT_NE(beast, nullptr);
  EXPECT_EQ(Beasts(), before + 1);
  // Compares pointers: if the controller worked on a copy, changes made during play would never
  // reach the saved list.
  EXPECT_EQ(beast->qmGwInfo, red) << "the controller works on the list entry itself";
  EXPECT_EQ(Pd().useLinshouInfo, red);
  EXPECT_EQ(red->shangzheng, 1);
  EXPECT_EQ(blue->shangzheng, 0);
  EXPECT_EQ(beast->aiType, qmgame::AiType::lingshou);
  EXPECT_EQ(beast->gameObject()->tag(), "Player");
  // The player stands at (5, 2, 7) and the beast is put one unit further on each axis, giving (6,
  // 3, 8). No frame has run yet, so movement can't have shifted it.
  const auto p = beast->transform()->position();
  EXPECT_FLOAT_EQ(p.x, 6);
  EXPECT_FLOAT_EQ(p.z, 8);
  EXPECT_FLOAT_EQ(p.y, 3);
  // A unit quaternion with w equal to 1 has no rotation.
  EXPECT_EQ(beast->transform()->rotation().w, 1.0f) << "unrotated";

  Frames(2);
  EXPECT_TRUE(StatusShown());
  // The text repeats the maximum on both sides of the slash, so the beast enters with its current
  // hit points full.
  const auto full = std::to_string(beast->qmUseZbGwInfo->hp);
  EXPECT_EQ(TextAt("LingshouState/HpBar/Text"), full + "/" + full);
  EXPECT_EQ(TextAt("LingshouState/Name"), "灵兽-小红龙");
  Frames(4);
  EXPECT_FALSE(Visible("LingshouBao"));
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  EXPECT_FALSE(Visible("LingshouBao/JdInfo"));
}

TEST_F(BeastBagTest, OpeningTheBagWhileABeastIsDeployedSelectsItAndAnotherDeploymentReplacesIt) {
  Deploy(1);
  // Kept as a Ref so that the replaced beast can be seen to be destroyed, not merely dropped from
  // the global.
  engine::Ref<CreatureMinds> first = Deployed();
  ASSERT_TRUE(first);
  Frames(4);

  OpenBag();
  EXPECT_TRUE(Selected(1));
  EXPECT_TRUE(Visible("LingshouBao/Info"));
  EXPECT_TRUE(Visible("LingshouBao/JdInfo"));
  EXPECT_NE(Info().find("小红龙"), std::string::npos);
  EXPECT_NE(Info().find("参战状态：已参战\n"), std::string::npos);

  Tap("LingshouBao/Slots/Slot2");
  // The status belongs to the beast being viewed: looking at the second one reads as not deployed
  // while the first is still out.
  EXPECT_NE(Info().find("参战状态：未参战\n"), std::string::npos);
  Tap("LingshouBao/Info/ChuZhan");
  Frames(2);
  EXPECT_FALSE(first) << "the first beast's object is gone";
  ASSERT_NE(Deployed(), nullptr);
  EXPECT_EQ(Deployed()->qmGwInfo, blue);
  EXPECT_EQ(red->shangzheng, 0);
  EXPECT_EQ(blue->shangzheng, 1);
  // Five pills less two deployments leaves 3; replacing a beast neither refunds the first pill nor
  // waives the second.
  EXPECT_EQ(PillCount(), 3) << "one pill a deployment";
  EXPECT_TRUE(StatusShown());
  EXPECT_EQ(TextAt("LingshouState/Name"), "灵兽-小蓝龙") << "the status panel follows the new beast";

  Frames(4);
  OpenBag();
  EXPECT_TRUE(Selected(2));
  Tap("LingshouBao/Slots/Slot1");
  EXPECT_NE(Info().find("参战状态：未参战\n"), std::string::npos);
}

TEST_F(BeastBagTest, RestingTakesTheBeastBackAndClosesItsPanelAndTheBag) {
  Deploy(1);
  engine::Ref<CreatureMinds> beast = Deployed();
  Frames(4);
  OpenBag();
  // One tap has to undo all of a deployment: the object, the global, the saved reference, the mark
  // on the record and the status panel.
  Tap("LingshouBao/Info/XiuXi");
  Frames(4);
  EXPECT_FALSE(beast);
  EXPECT_EQ(Deployed(), nullptr);
  EXPECT_EQ(Pd().useLinshouInfo, nullptr);
  EXPECT_EQ(red->shangzheng, 0);
  EXPECT_FALSE(StatusShown());
  EXPECT_FALSE(Visible("LingshouBao"));
  // The text can still be read although the panel is closed, and it shows the new state, so the
  // view was refreshed as well as hidden.
  EXPECT_NE(Info().find("参战状态：未参战\n"), std::string::npos);
}

TEST_F(BeastBagTest, ReleasingTheDeployedBeastRestsItFirstThenTheBagRefills) {
  Deploy(1);
  engine::Ref<CreatureMinds> beast = Deployed();
  Frames(4);
  OpenBag();
  // This only opens the question; the beast leaves the list after Ok.
  Tap("LingshouBao/Info/FangSheng");
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->title->text(), "确认放生灵兽");
  EXPECT_EQ(Box()->text->text(), "确认放生灵兽小红龙\n放生后不能找回！");
  Tap("DlgInfoBox/Ok");
  Frames(2);
  EXPECT_FALSE(beast) << "rested first: the object is gone";
  EXPECT_FALSE(StatusShown());
  EXPECT_EQ(Pd().useLinshouInfo, nullptr);
  ASSERT_EQ(Pd().lingShouArray.size(), 1u);
  // Removing the first entry moves the other beast to index 0, so below the first slot has an icon
  // and the second has none.
  EXPECT_EQ(Pd().lingShouArray[0], blue);
  auto* bag = At<qmgame::QmLingshouBaoView>("LingshouBao");
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(ImageOn("LingshouBao/Slots/Slot1/Icon"));
  EXPECT_FALSE(ImageOn("LingshouBao/Slots/Slot2/Icon")) << "the bag refilled";
  EXPECT_FALSE(Selected(1));
  EXPECT_FALSE(Visible("LingshouBao/Info"));
}

TEST_F(BeastBagTest, ReleasingABeastMarkedDeployedWithoutItsObjectClearsTheDeployment) {
  // As after a reload: marked deployed, no object until deployed again.
  red->shangzheng = 1;
  // The mark and the reference are set together, as a deployment leaves them, but no controller
  // exists in the scene.
  Pd().useLinshouInfo = red;
  OpenBag();
  // Selection on opening follows the live object, while the status text follows the mark on the
  // record. That is why nothing is selected here, yet the beast reads as deployed once tapped.
  EXPECT_FALSE(Selected(1)) << "no object: nothing selected";
  Tap("LingshouBao/Slots/Slot1");
  EXPECT_NE(Info().find("参战状态：已参战\n"), std::string::npos);
  Tap("LingshouBao/Info/FangSheng");
  Tap("DlgInfoBox/Ok");
  Frames(4);
  // If only the list were changed, the reference would keep the released beast alive and the next
  // save would write it out again.
  EXPECT_EQ(Pd().useLinshouInfo, nullptr) << "never left pointing at a released beast";
  ASSERT_EQ(Pd().lingShouArray.size(), 1u);
  EXPECT_EQ(Pd().lingShouArray[0], blue);
  OpenBag();  // the next save
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->useLinshouInfo, nullptr);
  ASSERT_EQ(saved->lingShouArray.size(), 1u);
  // The saved record is read into new objects, so beasts are compared by name, not by pointer.
  EXPECT_EQ(saved->lingShouArray[0]->name, "小蓝龙");
}

TEST_F(BeastBagTest, ReleasingAnotherBeastLeavesTheDeployedOneOut) {
  Deploy(1);
  engine::Ref<CreatureMinds> beast = Deployed();
  Frames(4);
  OpenBag();
  Tap("LingshouBao/Slots/Slot2");
  Tap("LingshouBao/Info/FangSheng");
  Tap("DlgInfoBox/Ok");
  Frames(2);
  EXPECT_TRUE(beast);
  EXPECT_EQ(Pd().useLinshouInfo, red);
  ASSERT_EQ(Pd().lingShouArray.size(), 1u);
  EXPECT_TRUE(Visible("LingshouBao")) << "the bag stays, refilled";
  // Refilling works like opening with a beast deployed: it switches the views from the released
  // beast back to the one that is out.
  EXPECT_TRUE(Visible("LingshouBao/Info")) << "the refill reopened the deployed beast's views";
  EXPECT_NE(Info().find("小红龙"), std::string::npos);
  EXPECT_FALSE(Selected(1)) << "and then every mark was hidden";
}

TEST_F(BeastBagTest, RefusedDeploymentsChargeNothing) {
  struct Case {
    const char* what;
    int pills;
    const char* prefab;  // null: the beast's own
    const char* toast;
  };
  // The cases fail at different depths: before anything is created, when the template can't be
  // loaded, and after it loaded but turned out to hold no creature controller. Only the missing
  // pill gives a toast.
  const Case cases[] = {
      {"no pill", 0, nullptr, "没有御灵丸"},
      {"a template that does not load", 3, "GW/Prefab/no-such-beast", ""},
      {"a template without a creature controller", 3, "Prefabs/UI/BeiBaoItem", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pills(c.pills);
    // The record is shared by all cases, so each one sets the path; a fresh clone supplies the
    // beast's own.
    red->prefabPath = c.prefab ? c.prefab : Beast("小红龙")->prefabPath;
    qmgame::HudHistory::Clear();
    // Counted before the attempt, so an instance that was created and then rejected must have been
    // destroyed again for the numbers to match.
    const int objects = static_cast<int>(engine::Engine::Get().objectCount());
    Deploy(1);
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(PillCount(), c.pills);
    // The size shows that the pill entry itself was kept: two entries when the case has pills, one
    // when it has none.
    EXPECT_EQ(Pd().wupingArray.size(), c.pills > 0 ? 2u : 1u);
    EXPECT_EQ(Pd().useLinshouInfo, nullptr);
    EXPECT_EQ(red->shangzheng, 0);
    EXPECT_EQ(Deployed(), nullptr);
    EXPECT_EQ(static_cast<int>(engine::Engine::Get().objectCount()), objects) << "nothing left behind";
    EXPECT_TRUE(Visible("LingshouBao")) << "the bag stays open";
    EXPECT_FALSE(StatusShown());
    // The bag stays open after a refusal, so it is closed by hand to let the next case start from
    // the menu.
    Tap("LingshouBao/Close");
    Frames(4);
  }
}

TEST_F(BeastBagTest, PointsOnAttackRaiseTheBeastAndRebuildTheDeployedOne) {
  // Each point adds attackAdd to the attack, so the four points available are worth 4 x 3 = 12.
  red->attackAdd = 3;
  red->allShuxing = 4;
  Deploy(2);  // the other beast is the deployed one
  CreatureMinds* deployed = Deployed();
  ASSERT_NE(deployed, nullptr);
  // One hit point makes a rebuild visible: only a rebuilt copy has its current value back at the
  // maximum.
  deployed->qmUseZbGwInfo->curHp = 1;
  Frames(4);
  OpenBag();
  Tap("LingshouBao/Slots/Slot1");
  EXPECT_TRUE(Obj("LingshouBao/JdInfo/Edit")->activeSelf());
  EXPECT_FALSE(Obj("LingshouBao/JdInfo/Info")->activeSelf());
  const int32_t attack = red->attack;
  auto* points = At<qmgame::QmGwJdInfoView>("LingshouBao/JdInfo");
  const int32_t equipped = points->useZbGwInfo->attack;
  for (int i = 0; i < 5; ++i) Tap("LingshouBao/JdInfo/Edit/Add3");  // the fifth finds none left
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/EditAttack"), std::to_string(equipped + 12));
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/EditAttackAdd"), "4");
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/Jiadian"), "0");
  Tap("LingshouBao/JdInfo/Edit/Ok");
  EXPECT_EQ(red->attack, attack + 12);
  EXPECT_EQ(red->allShuxing, 0);
  // The points went to the first beast while the second is out, so confirming rebuilds whichever
  // beast is deployed, not the one edited.
  EXPECT_EQ(deployed->qmUseZbGwInfo->curHp, deployed->qmUseZbGwInfo->hp) << "the deployed beast rebuilt at full";
  EXPECT_FALSE(Obj("LingshouBao/JdInfo/Edit")->activeSelf());
  // The bag has not been opened again since Ok, so the raised attack was saved by confirming.
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->lingShouArray[0]->attack, attack + 12);
}

TEST_F(BeastBagTest, PointsGainedWhileTheViewIsOpenAreKeptAndPendingOnesDropOnReopening) {
  // With 20 hit points a point, the rise shows how many points were really pending.
  red->hpAdd = 20;
  red->allShuxing = 4;
  OpenBag();
  Tap("LingshouBao/Slots/Slot1");
  Tap("LingshouBao/JdInfo/Edit/Add1");
  Tap("LingshouBao/JdInfo/Edit/Add1");
  Tap("LingshouBao/JdInfo/Edit/Sub1");
  Tap("LingshouBao/JdInfo/Edit/Sub1");
  Tap("LingshouBao/JdInfo/Edit/Sub1");  // none pending: nothing
  // Two added, two taken back, the third take-back ignored, then two added again leaves 2 pending,
  // hence 40 hit points. Had the ignored one counted as -1, only 1 would be pending.
  Tap("LingshouBao/JdInfo/Edit/Add1");
  Tap("LingshouBao/JdInfo/Edit/Add1");
  const int32_t hp = red->hp;
  red->allShuxing += 4;  // a level-up of the beast meanwhile
  Tap("LingshouBao/JdInfo/Edit/Ok");
  EXPECT_EQ(red->hp, hp + 40);
  // 4 + 4 gained - 2 spent = 6. Confirming has to subtract from the record's current count;
  // writing back the view's own remainder of 2 would lose the points gained meanwhile.
  EXPECT_EQ(red->allShuxing, 6) << "the 4 gained while open are kept";
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/Jiadian"), "6");

  // This point is never confirmed. The record keeps its 6 throughout, so pending points live only
  // in the view and closing the bag loses nothing.
  Tap("LingshouBao/JdInfo/Edit/Add2");
  Tap("LingshouBao/Close");
  Frames(4);
  OpenBag();
  Tap("LingshouBao/Slots/Slot1");
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/EditMpAdd"), "0");
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/Jiadian"), "6");
  EXPECT_EQ(red->allShuxing, 6);
}

TEST_F(BeastBagTest, AResetOfALevelFiveBeastCostsAHundredAndLeavesTheDeployedCopy) {
  red->level = 5;
  red->hpAdd = 20, red->mpAdd = 10, red->attackAdd = 3, red->defendAdd = 2;
  // Values that the gains and the level could not produce, so the results below show that a reset
  // calculates afresh and does not subtract from what is there.
  red->hp = 999, red->attack = 999;
  Deploy(1);
  CreatureMinds* deployed = Deployed();
  ASSERT_NE(deployed, nullptr);
  const int32_t combatAttack = deployed->qmUseZbGwInfo->attack;
  Frames(4);

  // One short of the price. The question still appears, and the refusal comes only after Ok, with
  // the beast left as it was.
  Gold(99);
  OpenBag();
  // No slot is tapped first: opening the bag with a beast deployed already shows that beast's
  // views.
  Tap("LingshouBao/JdInfo/ChongZhi");
  EXPECT_EQ(Box()->title->text(), "重置加点");
  EXPECT_EQ(Box()->text->text(), "确认重置\n\n需要100仙金");
  Tap("DlgInfoBox/Ok");
  EXPECT_EQ(LastToast(), "仙金不足");
  EXPECT_EQ(red->hp, 999);

  Gold(100);
  Tap("LingshouBao/JdInfo/ChongZhi");
  Tap("DlgInfoBox/Ok");
  EXPECT_EQ(Pd().getGongji(), 0);
  // Each value becomes its gain per point times the level: 20 x 5 = 100, 10 x 5 = 50, 3 x 5 = 15
  // and 2 x 5 = 10.
  EXPECT_EQ(red->hp, 100);
  EXPECT_EQ(red->mp, 50);
  EXPECT_EQ(red->attack, 15);
  EXPECT_EQ(red->defend, 10);
  EXPECT_EQ(red->allShuxing, 16);
  EXPECT_EQ(TextAt("LingshouBao/JdInfo/Edit/Jiadian"), "16");
  // The controller fights with a separate copy of the values, so the reset alone does not reach
  // it. Confirming points differs, as that does rebuild the deployed beast.
  EXPECT_EQ(deployed->qmUseZbGwInfo->attack, combatAttack) << "kept until its next rebuild";
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->lingShouArray[0]->allShuxing, 16);
  EXPECT_EQ(saved->getGongji(), 0);
}

TEST_F(BeastBagTest, TheEquipmentButtonClosesTheBagAndOpensTheBeastsEquipmentBag) {
  OpenBag();
  Tap("LingshouBao/Slots/Slot2");
  Tap("LingshouBao/Info/ZhuangBei");
  Frames(4);
  EXPECT_FALSE(Visible("LingshouBao"));
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  EXPECT_FALSE(Visible("LingshouBao/JdInfo"));
  auto* lsBag = At<qmgame::QmLsZBBeiBaoView>("LsZBBeiBao");
  ASSERT_NE(lsBag, nullptr);
  EXPECT_TRUE(lsBag->isVisible());
  // The equipment bag has to receive the beast that was being viewed; none is deployed here that
  // it could fall back on.
  EXPECT_EQ(lsBag->qmGwInfo, blue);
}

TEST_F(BeastBagTest, TheStatusPanelOpensTheBag) {
  Deploy(1);
  Frames(4);
  ASSERT_TRUE(StatusShown());
  // The panel itself is the button, and since it is shown only for a deployed beast, the bag opens
  // with that one selected.
  Tap("LingshouState");
  Frames(2);
  EXPECT_TRUE(Visible("LingshouBao"));
  EXPECT_TRUE(Selected(1));
}

TEST_F(BeastBagTest, ADeployedBeastThatDiesWhileTheBagShowsItLeavesTheViewsWorking) {
  red->allShuxing = 2;
  Deploy(1);
  Frames(4);
  OpenBag();
  CreatureMinds* beast = Deployed();
  ASSERT_NE(beast, nullptr);
  // Death is brought about directly, with no fight: hit points at zero, then the controller's own
  // death step.
  beast->qmUseZbGwInfo->curHp = 0;
  beast->DeadPro();
  Frames(2);
  EXPECT_EQ(Deployed(), nullptr) << "its object is gone";
  EXPECT_FALSE(StatusShown());
  EXPECT_TRUE(Visible("LingshouBao/Info")) << "refreshed, still showing the beast";
  EXPECT_NE(Info().find("小红龙"), std::string::npos);
  Tap("LingshouBao/JdInfo/Edit/Add4");
  Tap("LingshouBao/JdInfo/Edit/Ok");  // nothing to rebuild
  // Of the two points one was spent. Confirming must work with no deployed controller to rebuild.
  EXPECT_EQ(red->allShuxing, 1);
  // There is no object left to take back, but resting still has to clear the reference in the
  // record.
  Tap("LingshouBao/Info/XiuXi");
  Frames(4);
  EXPECT_EQ(Pd().useLinshouInfo, nullptr);

  // A beast that leaves the list while its views show it closes them.
  OpenBag();
  Tap("LingshouBao/Slots/Slot2");
  // The entry goes without the views being told, so they must notice it themselves within the next
  // frames. The fixture's blue still holds the record, so it does not vanish underneath them.
  Pd().lingShouArray.pop_back();
  Frames(4);
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  EXPECT_FALSE(Visible("LingshouBao/JdInfo"));
}

TEST_F(BeastBagTest, TheDeployedBeastStaysTheListEntryThroughTheSaveTheReloadAndADeepCopy) {
  Deploy(2);
  Frames(4);
  OpenBag();  // saves
  Tap("LingshouBao/Close");
  Frames(4);

  auto copy = qmgame::QmDeepCopyTool::DeepClone(GlobalData::GetInstance().playerData);
  ASSERT_NE(copy->useLinshouInfo, nullptr);
  // The record is reachable by two paths, the list and the reference. A copy that cloned it once
  // for each path would let the two drift apart.
  EXPECT_EQ(copy->useLinshouInfo, copy->lingShouArray[1]) << "one record in the copy too";
  // Guards the other side: the copy must not simply share the original's beast.
  EXPECT_NE(copy->useLinshouInfo, blue);

  // The game's own load: the slots read, the current one chosen.
  GlobalData::GetInstance().curLingshouCreatureMinds = nullptr;
  // Drops the game data in memory, so what is checked from here on can only come from the saved
  // file.
  GlobalData::ResetForTests();
  GlobalData& g = GlobalData::GetInstance();
  g.GameDataInit();
  ASSERT_TRUE(g.SelectPlayerData(1));
  auto& pd = *g.playerData;
  ASSERT_EQ(pd.lingShouArray.size(), 2u);
  ASSERT_NE(pd.useLinshouInfo, nullptr);
  EXPECT_EQ(pd.useLinshouInfo, pd.lingShouArray[1]);
  // A write through one path read back through the other proves a single object, beyond the
  // pointers being equal.
  pd.useLinshouInfo->allShuxing = 7;
  EXPECT_EQ(pd.lingShouArray[1]->allShuxing, 7);
  auto reloadedCopy = qmgame::QmDeepCopyTool::DeepClone(g.playerData);
  EXPECT_EQ(reloadedCopy->useLinshouInfo, reloadedCopy->lingShouArray[1]);
}

TEST_F(BeastBagTest, ADamagedListWithAnEmptyEntryAndShortOwnSlotsStillOpensAndDeploys) {
  auto j = qmgame::records::toJson(Pd());
  // The two beasts are damaged while they are still at 0 and 1: one has no list of own slots at
  // all, the other has a list with a single empty entry.
  j["lingShouArray"][0]["useZhuangbeiArray"] = nullptr;
  j["lingShouArray"][1]["useZhuangbeiArray"] = qmgame::records::Json::array({nullptr});
  // The empty entry goes in front, so the beasts move to 1 and 2 and the list has three entries.
  j["lingShouArray"].insert(j["lingShouArray"].begin(), nullptr);
  auto damaged = std::make_shared<PlayerData>();
  qmgame::records::fromJson(j, *damaged);
  damaged->setData();
  ASSERT_EQ(damaged->lingShouArray.size(), 3u);
  EXPECT_EQ(damaged->lingShouArray[0], nullptr);
  // Both damaged slot lists have to come out with three entries after loading and setData, while
  // the empty beast entry stays null and is not dropped.
  EXPECT_EQ(damaged->lingShouArray[1]->useZhuangbeiArray.size(), 3u);
  EXPECT_EQ(damaged->lingShouArray[2]->useZhuangbeiArray.size(), 3u);
  // From here red and blue are no longer part of the current data, so the checks below compare
  // with the damaged record's own entries.
  GlobalData::GetInstance().playerData = damaged;

  OpenBag();
  EXPECT_FALSE(ImageOn("LingshouBao/Slots/Slot1/Icon"));
  EXPECT_TRUE(ImageOn("LingshouBao/Slots/Slot2/Icon"));
  Tap("LingshouBao/Slots/Slot1");  // empty: nothing opens
  EXPECT_FALSE(Visible("LingshouBao/Info"));
  // Slots count from 1 and keep the list's gaps, so the third slot is entry 2, the beast whose own
  // slot list was too short.
  Tap("LingshouBao/Slots/Slot3");
  Tap("LingshouBao/Info/ChuZhan");
  Frames(2);
  ASSERT_NE(Deployed(), nullptr);
  EXPECT_EQ(Deployed()->qmGwInfo, damaged->lingShouArray[2]);
  EXPECT_EQ(damaged->lingShouArray[2]->shangzheng, 1);
}

}  // namespace
}  // namespace bagtest
