// The action bar: refresh from the character's list, the cast and drink checks
// in order with their toasts, cooldowns, keys, drag and drop, the assign dialog.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HudTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmSkillInfo.h"
#include "gamedata/QmYpInfo.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"
#include "ui/hud/QmSkillItemView.h"
#include "world/player/PlayerControl.h"

namespace hudtest {
namespace {

using qmgame::GlobalData;
using qmgame::QmSkillItemView;

class ActionBarTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();  // a fresh current character
    auto& pd = *GlobalData::GetInstance().playerData;
    for (int id : {101, 301, 201}) pd.skillArray.push_back(Skill(id));
    // Cloned because the next lines change count and cooldown. Writing to the table's own record
    // would carry those values into whatever reads the table afterwards.
    potion = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmYpInfoArray::GetInstance().getYpInfo("地黄丸"));
    potion->count = 5;
    potion->cdTime = 5;
    pd.yaopingArray.push_back(potion);
    // One case per slot: a skill, a potion, an empty name, a buff, a name of one character and an
    // unknown name. The first refresh blanks the last two in this list.
    pd.useActionArray = {"火球术", "地黄丸", "", "战神附体", "火", "未知之物"};

    auto* body = engine::GameObject::Create("Player");
    body->AddComponent<qmgame::TimerManager>();
    player = body->AddComponent<qmgame::PlayerControl>();
    // No map is loaded here, so the flag is set by hand. Without it the player counts as unready
    // and neither casts nor drinks.
    player->isInit = true;
    record = std::make_shared<qmgame::QmGwInfo>();
    // Level 2 doubles each skill's cost, which the mana tests count on.
    record->level = 2;
    record->curHp = record->hp = 100;
    record->curMp = record->mp = 5000;
    player->useZbplayerInfo = record;

    // The HUD is made after the character and the player, so that the bar finds the names, skills
    // and potion when it first fills its slots.
    hud = MakeHud();
    ASSERT_NE(hud, nullptr);
    bar = Get<qmgame::QmActionBarView>(hud, "ActionBar");
    ASSERT_NE(bar, nullptr);
    Frames(1);
  }
  static std::shared_ptr<qmgame::QmSkillInfo> Skill(int id) {
    return qmgame::QmDeepCopyTool::DeepClone(qmgame::QmSkillInfoArray::GetInstance().getSkillInfoById(id));
  }
  // Slots are numbered 1 to 6, while Names() starts at 0: Slot(4) belongs to Names()[3].
  QmSkillItemView* Slot(int i) { return bar->slot(i); }
  engine::GameObject* SlotObject(int i) { return Child(hud, "ActionBar/Slots/Slot" + std::to_string(i)); }
  // Nine frames of 0.125 s make 1.125 s, just over the second for which a new slot cools. Tests
  // that tap a slot to use it call this first.
  void PastStartCooldown() { Frames(9); }
  std::vector<std::string>& Names() { return GlobalData::GetInstance().playerData->useActionArray; }
  // A cast or a drink is recognised by the timer it starts: skillone, skillRange or skillBuff
  // followed by the skill's id, or the potion's name. The timer stays after the check, so a test
  // for a second cast must clear it first.
  bool Cast(const std::string& timer) { return player->timerManager && player->timerManager->HasTimer(timer); }
  std::vector<std::string> Toasts() { return qmgame::HudHistory::toasts(); }
  // A drag of finger 0 from one slot to another, in small steps.
  void DragSlot(int from, int to) {
    auto a = engine::UiSystem::ScreenRect(SlotObject(from))->center();
    auto b = engine::UiSystem::ScreenRect(SlotObject(to))->center();
    engine::Input::InjectPointerDown(0, a);
    Frames(1, 0.02f);
    // Each step gets its own frame, so the UI sees the finger travel. A jump straight to the
    // target would not test the movement in between.
    for (int i = 1; i <= 5; ++i) {
      engine::Input::InjectPointerMove(0, a + (b - a) * (static_cast<float>(i) / 5));
      Frames(1, 0.02f);
    }
    engine::Input::InjectPointerUp(0, b);
    Frames(2, 0.02f);
  }

  // The very record in the character's bag. Tests compare pointers with it to tell the record from
  // a copy, and change it to affect the slot that shows it.
  std::shared_ptr<qmgame::QmYpInfo> potion;
  std::shared_ptr<qmgame::QmGwInfo> record;
  qmgame::PlayerControl* player = nullptr;
  engine::GameObject* hud = nullptr;
  qmgame::QmActionBarView* bar = nullptr;
};

TEST_F(ActionBarTest, RefreshFillsTheSlotsByName) {
  EXPECT_EQ(Slot(1)->skillViewId, 101);
  EXPECT_FALSE(Slot(1)->isYaoPing);
  EXPECT_TRUE(Slot(2)->isYaoPing);
  EXPECT_EQ(Slot(2)->qmYpInfo, potion) << "the potion record itself";
  EXPECT_EQ(Get<engine::Text>(hud, "ActionBar/Slots/Slot2/CountBg/Count")->text(), "5");
  EXPECT_TRUE(Slot(3)->isDefault);
  EXPECT_EQ(Slot(4)->skillViewId, 301);
  EXPECT_TRUE(Slot(5)->isDefault) << "a name of one character is empty";
  EXPECT_TRUE(Slot(6)->isDefault);
  EXPECT_EQ(Names(), (std::vector<std::string>{"火球术", "地黄丸", "", "战神附体", "", ""}));
  EXPECT_EQ(Get<engine::Image>(hud, "ActionBar/Slots/Slot1/Icon")->sprite(), "Skill/SkillImage/qmhuoball");

  // The refresh must pad the list to six names, so that every slot has an entry to read and write.
  Names() = {"地黄丸"};  // a damaged list: too short
  bar->ShowActionArray();
  EXPECT_EQ(Names().size(), 6u);
  EXPECT_TRUE(Slot(1)->isYaoPing);
  EXPECT_TRUE(Slot(2)->isDefault);
}

TEST_F(ActionBarTest, EverySlotCoolsForItsFirstSecond) {
  TapOn(SlotObject(1));
  TapOn(SlotObject(2));
  TapOn(SlotObject(3));
  // Set-up and the three taps take about a quarter of a second, so all slots are still cooling.
  // Even the empty Slot3 answers, which shows that the cooldown is checked before the content.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"技能在CD中!!", "丹药在CD中!!", "技能在CD中!!"}));
  EXPECT_FALSE(Cast("skillone101"));
  PastStartCooldown();
  qmgame::HudHistory::Clear();
  TapOn(SlotObject(3));
  EXPECT_TRUE(Toasts().empty()) << "an empty slot does nothing";
}

TEST_F(ActionBarTest, ManaMustCoverCostTimesLevel) {
  PastStartCooldown();
  // The cost is 100 x 2 = 200, so 199 is one short and the 200 set below is just enough.
  record->curMp = 199;  // 火球术 costs 100 x level 2
  TapOn(SlotObject(1));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"灵力不足!!"});
  EXPECT_FALSE(Cast("skillone101"));
  // A refused cast must not start the cooldown, or the tap after the mana is raised would fail.
  EXPECT_FALSE(Slot(1)->isCooling());
  record->curMp = 200;
  TapOn(SlotObject(1));
  EXPECT_TRUE(Cast("skillone101"));
  EXPECT_TRUE(Slot(1)->isCooling());
  EXPECT_EQ(record->curMp, 200) << "the cast takes the mana, not the bar";
  TapOn(SlotObject(1));
  // The mana is still 200 and would cover another cast, so this refusal can only come from the
  // cooldown.
  EXPECT_EQ(Toasts().back(), "技能在CD中!!");
}

TEST_F(ActionBarTest, TheCostIsWorkedOutIn64Bits) {
  PastStartCooldown();
  record->level = 3000000;  // 1000 x 3 000 000 does not fit 32 bits
  // The true cost of 3 000 000 000 is more than this. Wrapped to a signed 32-bit number it would
  // be -1 294 967 296, which any mana covers, and the buff would be cast.
  record->curMp = 2000000000;
  TapOn(SlotObject(4));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"灵力不足!!"});
  EXPECT_FALSE(Cast("skillBuff301"));
}

TEST_F(ActionBarTest, EachSkillTypeCastsItsWay) {
  PastStartCooldown();
  Names() = {"火球术", "烈焰阵", "", "战神附体", "", ""};
  // Writing the names alone does not change the slots; they take new content at a refresh. Slot 2
  // can be used right after it, so a refresh does not start the first second's cooldown again.
  bar->ShowActionArray();
  for (int i : {1, 2, 4}) TapOn(SlotObject(i));
  EXPECT_TRUE(Cast("skillone101"));
  EXPECT_TRUE(Cast("skillRange201"));
  EXPECT_TRUE(Cast("skillBuff301"));
}

TEST_F(ActionBarTest, ADeadOrUnreadyPlayerNeitherCastsNorDrinks) {
  PastStartCooldown();
  record->curHp = 0;
  TapOn(SlotObject(1));
  TapOn(SlotObject(2));
  // Keys are ignored until the map is loaded. With the flag set, only the player's death can be
  // what stops the drink.
  GlobalData::GetInstance().mapLoadSuccess = true;
  engine::Input::InjectKey(engine::KeyCode::Alpha2, true);
  engine::Input::InjectKey(engine::KeyCode::Alpha2, false);
  Frames(3);
  EXPECT_FALSE(Cast("地黄丸")) << "a dead player drinks by key neither";
  EXPECT_FALSE(Cast("skillone101"));
  EXPECT_TRUE(Toasts().empty()) << "and hears nothing";

  record->curHp = 100;
  player->isInit = false;  // before the first map
  TapOn(SlotObject(1));
  EXPECT_FALSE(Cast("skillone101"));
  player->isInit = true;
  // The player is ready again but has no record. The tap must cope with the missing health and
  // level and do nothing.
  player->useZbplayerInfo.reset();
  TapOn(SlotObject(2));
  EXPECT_FALSE(Cast("地黄丸"));
}

TEST_F(ActionBarTest, KeysReachTheSameChecksAndWaitForTheMap) {
  PastStartCooldown();
  // Down and up are injected before the same frame, so a quick press inside one frame has to
  // count. The two frames take 0.25 s, far less than the cooldowns that the next presses run into.
  auto press = [&](engine::KeyCode k) {
    engine::Input::InjectKey(k, true);
    engine::Input::InjectKey(k, false);
    Frames(2);
  };
  press(engine::KeyCode::Alpha1);
  EXPECT_FALSE(Cast("skillone101")) << "no key while the loading overlay covers the map";
  GlobalData::GetInstance().mapLoadSuccess = true;
  press(engine::KeyCode::Alpha1);
  EXPECT_TRUE(Cast("skillone101"));
  press(engine::KeyCode::Alpha1);
  // Exactly one toast: the press before the map was loaded was dropped silently, and the
  // successful cast gave none.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"技能在CD中!!"});
  press(engine::KeyCode::Alpha2);
  EXPECT_TRUE(Cast("地黄丸"));
  EXPECT_TRUE(Slot(2)->isCooling());
  qmgame::HudHistory::Clear();
  press(engine::KeyCode::Alpha3);  // an empty slot's key
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(ActionBarTest, CooldownOverlayCountsDown) {
  PastStartCooldown();
  TapOn(SlotObject(2));  // the potion: a 5-s cooldown
  ASSERT_TRUE(Cast("地黄丸"));
  auto* overlay = Get<engine::Image>(hud, "ActionBar/Slots/Slot2/Cooldown");
  auto* text = Get<engine::Text>(hud, "ActionBar/Slots/Slot2/CooldownText");
  // On to 2.5 s after the cooldown began.
  const float ran = engine::Time::time() - Slot(2)->cooldown.cooldownInitTime;
  Frames(static_cast<int>(std::lround((2.5f - ran) / 0.02f)), 0.02f);
  // Half of the potion's 5 s is left, so the overlay is half full.
  EXPECT_NEAR(overlay->fillAmount(), 0.5f, 1e-3f);
  EXPECT_EQ(text->text(), "2.5");
  // A tie of tenths rounds up: 2.25 s left shows "2.3", as 0.25 s "0.3".
  for (const auto& [left, shown] : {std::pair{2.25f, "2.3"}, std::pair{0.25f, "0.3"}, std::pair{2.24f, "2.2"}}) {
    Slot(2)->cooldown.cooldownInitTime = engine::Time::time();
    Slot(2)->cooldown.cooldownDuration = left;
    // A frame of zero length redraws the text without using up time, so exactly the chosen time is
    // left. 2.25 and 0.25 are exact in binary and therefore true ties.
    Frames(1, 0.0f);
    EXPECT_EQ(text->text(), shown) << left;
  }
  Slot(2)->cooldown.cooldownInitTime = engine::Time::time();
  Slot(2)->cooldown.cooldownDuration = 2.5f;
  // 126 frames of 0.02 s are 2.52 s, just past the 2.5 s set above, so the text and overlay must
  // have been cleared.
  Frames(126, 0.02f);
  EXPECT_EQ(text->text(), "");
  EXPECT_FLOAT_EQ(overlay->fillAmount(), 0.0f);
  EXPECT_FALSE(Slot(2)->isCooling());

  // The slot holds this same record, so the change counts for the next tap without a refresh.
  potion->cdTime = 0;  // no cooldown at all
  TapOn(SlotObject(2));
  EXPECT_FALSE(Slot(2)->isCooling());
}

TEST_F(ActionBarTest, DraggingMovesAndSwapsContent) {
  PastStartCooldown();
  DragSlot(1, 3);  // a skill onto an empty slot
  EXPECT_TRUE(Slot(1)->isDefault);
  EXPECT_EQ(Slot(3)->skillViewId, 101);
  EXPECT_EQ(Names(), (std::vector<std::string>{"", "地黄丸", "火球术", "战神附体", "", ""}));
  EXPECT_FALSE(Cast("skillone101")) << "a drag is not a tap";

  DragSlot(2, 4);  // a potion onto a skill
  // A drop on a filled slot swaps: the buff from slot 4 must turn up in slot 2, where the potion
  // came from.
  EXPECT_EQ(Slot(2)->skillViewId, 301);
  ASSERT_TRUE(Slot(4)->isYaoPing);
  EXPECT_NE(Slot(4)->qmYpInfo, potion) << "the target holds a copy";
  EXPECT_EQ(Slot(4)->qmYpInfo->name, "地黄丸");
  // The refresh looks the name up in the bag again, which replaces the copy made by the drop.
  bar->ShowActionArray();
  EXPECT_EQ(Slot(4)->qmYpInfo, potion) << "the next refresh finds the bag's record again";

  // Source and target are the same slot here, so a swap that emptied the source last would lose
  // the potion.
  DragSlot(4, 4);  // onto itself
  EXPECT_EQ(Slot(4)->qmYpInfo->name, "地黄丸");
  EXPECT_EQ(Names()[3], "地黄丸");
  EXPECT_EQ(engine::FindObjectOfType<engine::CanvasGroup>(), nullptr) << "no drag image is left behind";
}

TEST_F(ActionBarTest, ACooldownGoesWithItsSkill) {
  PastStartCooldown();
  TapOn(SlotObject(1));  // 火球术 cools for 3 s
  ASSERT_TRUE(Slot(1)->isCooling());
  DragSlot(1, 3);
  EXPECT_EQ(Slot(1)->skillViewId, 101) << "a cooling slot cannot be dragged";

  DragSlot(4, 1);  // but it takes a drop: the buff comes, 火球术 goes to slot 4
  EXPECT_EQ(Slot(1)->skillViewId, 301);
  EXPECT_EQ(Slot(4)->skillViewId, 101);
  EXPECT_TRUE(Slot(4)->isCooling()) << "the cooldown left with 火球术";
  EXPECT_FALSE(Slot(1)->isCooling());
  // The first cast's timer would still make Cast() true. With it removed, only a new cast could
  // bring it back.
  player->timerManager->CleanTimer();
  qmgame::HudHistory::Clear();
  TapOn(SlotObject(4));
  EXPECT_FALSE(Cast("skillone101")) << "no second cast at once";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"技能在CD中!!"});

  // The assign dialog moves it too.
  GlobalData::GetInstance().currentActionName = "火球术";
  // 火球术 moves from slot 4 to slot 6 and must bring its remaining cooldown along, or reassigning a
  // skill would make it ready at once.
  Get<qmgame::QmActionInfoView>(hud, "ActionInfo")->SetActionStr(6);
  EXPECT_EQ(Slot(6)->skillViewId, 101);
  EXPECT_TRUE(Slot(6)->isCooling());
}

TEST_F(ActionBarTest, AssignDialogPutsTheChosenNameOnOnePosition) {
  auto* info = Get<qmgame::QmActionInfoView>(hud, "ActionInfo");
  ASSERT_NE(info, nullptr);
  GlobalData::GetInstance().currentActionName = "战神附体";
  info->ShowInfo();
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(Get<engine::Text>(hud, "ActionInfo/Pos4/Label")->text(), "战神附体");
  TapOn(Child(hud, "ActionInfo/Pos2"));
  // 战神附体 replaces the potion on position 2 and leaves position 4, as the dialog keeps a name on
  // one position only.
  EXPECT_EQ(Names(), (std::vector<std::string>{"火球术", "战神附体", "", "", "", ""}));
  EXPECT_EQ(Slot(2)->skillViewId, 301);
  EXPECT_TRUE(Slot(4)->isDefault);
  EXPECT_EQ(Get<engine::Text>(hud, "ActionInfo/Pos2/Label")->text(), "战神附体");
  info->SetActionStr(0);
  info->SetActionStr(7);
  EXPECT_EQ(Names()[1], "战神附体") << "no position outside 1-6";
  TapOn(Child(hud, "ActionInfo/Close"));
  // Four frames of 0.125 s give the dialog half a second to close before its visibility is read.
  Frames(4);
  EXPECT_FALSE(info->isVisible());
}

TEST_F(ActionBarTest, ASlotWithABadFlagWritesNothing) {
  auto* go = engine::GameObject::Create("StraySlot");
  auto* stray = go->AddComponent<QmSkillItemView>();
  // The list has six names, so a slot that wrote by this flag would reach past its end. Filling
  // and emptying the slot must both leave the list alone.
  stray->flag = 9;
  stray->SetSkillInfo(101);
  stray->setDefault();
  stray->SetSkillInfo(0);  // an id the table does not hold empties it
  EXPECT_TRUE(stray->isDefault);
  EXPECT_EQ(Names(), (std::vector<std::string>{"火球术", "地黄丸", "", "战神附体", "", ""}));
}

}  // namespace
}  // namespace hudtest
