// The skill, item and potion bags and the generic bag: fills in list order
// from the right-hand menu, presses that open their popups and the assign
// dialog, putting skills and potions on the action bar, balances, saving on
// close, and more entries than slots.
#include <memory>
#include <string>

#include "BagsTestSupport.h"
#include "ui/bags/BagPopups.h"
#include "ui/bags/QmBeiBaoView.h"
#include "ui/bags/QmItemBaseView.h"
#include "ui/bags/QmSkillBaoItemView.h"
#include "ui/bags/QmSkillBaoView.h"
#include "ui/bags/QmWpBaoView.h"
#include "ui/bags/QmYaopBaoView.h"
#include "ui/bags/QmYpItemView.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmSkillItemView.h"

namespace bagtest {
namespace {

// Stand-ins for the item and potion popups: they remember what they were
// opened for and show.
class FakeItemPopup : public engine::Widget, public qmgame::ItemDetailPopup {
 public:
  std::shared_ptr<qmgame::QmWpInfo> item;
  void OpenItem(std::shared_ptr<qmgame::QmWpInfo> i) override {
    item = std::move(i);
    Show();
  }
};
class FakePotionPopup : public engine::Widget, public qmgame::PotionDetailPopup {
 public:
  std::shared_ptr<qmgame::QmYpInfo> potion;
  void OpenPotion(std::shared_ptr<qmgame::QmYpInfo> p) override {
    potion = std::move(p);
    Show();
  }
};

class SimpleBagsTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    // List order matters to the tests below: slots count from 1 and the arrays from 0, so
    // SkillBao/Slots/Slot2 shows skillArray[1], the skill with id 201.
    for (int id : {101, 201, 301}) Pd().skillArray.push_back(Skill(id));
    Pd().wupingArray = {Item("寒铁", 3), Item("千金藤", 25)};
    Pd().yaopingArray = {Potion("地黄丸", 5), Potion("回灵露", 2)};
  }
  // Builds a popup under the HUD and hands back its component, so a test can plug it into a bag
  // view through qmItemInfoView.
  template <class Popup>
  Popup* AddPopup(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(hud->transform(), false);
    auto* p = go->AddComponent<Popup>();
    // Closed at the start, so a popup that is visible later was shown by a press and not by its
    // creation.
    p->Close();
    return p;
  }
  // i is the slot's number in the scene, starting at 1. Loops that count from 0 have to add one.
  std::string SlotPath(const std::string& bag, int i) { return bag + "/Slots/Slot" + std::to_string(i); }
};

TEST_F(SimpleBagsTest, TheMenuOpensEachBagFilledInListOrderWithTheRestEmpty) {
  Tap("RightMenu/Btn2");
  ASSERT_TRUE(Visible("SkillBao"));
  Tap("RightMenu/Btn3");
  ASSERT_TRUE(Visible("YaopBao"));
  At<engine::Widget>("WpBao")->Show();
  Frames(1);
  struct Case {
    std::string bag;
    std::vector<std::string> icons;  // sprites of the first slots
    std::vector<std::string> counts;
  } cases[] = {
      {"SkillBao", {}, {}},
      {"WpBao", {"WP/image/qm-ht", "WP/image/qm-qjt"}, {"3", "25"}},
      {"YaopBao", {"Yp/image/qmyp-dhw", "Yp/image/qmyp-hlw"}, {"5", "2"}},
  };
  // The skill icons' paths come from the table; read them from there.
  cases[0].icons = {Pd().skillArray[0]->imagePath, Pd().skillArray[1]->imagePath, Pd().skillArray[2]->imagePath};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bag);
    // All 25 slots are checked, not just the filled ones. With two items in WpBao, Slot1 and Slot2
    // must show an icon, and Slot3 to Slot25 must show neither icon nor count background.
    for (size_t i = 0; i < 25; ++i) {
      const std::string slot = SlotPath(c.bag, static_cast<int>(i) + 1);
      const bool filled = i < c.icons.size();
      EXPECT_EQ(ImageOn(slot + "/Icon"), filled) << slot;
      EXPECT_FALSE(ImageOn(slot + "/Select")) << slot;
      if (filled) { EXPECT_EQ(At<engine::Image>(slot + "/Icon")->sprite(), c.icons[i]); }
      if (i < c.counts.size()) { EXPECT_EQ(TextAt(slot + "/CountBg/Count"), c.counts[i]); }
      if (!c.counts.empty() && !filled) { EXPECT_FALSE(ImageOn(slot + "/CountBg")) << slot; }
    }
  }
}

TEST_F(SimpleBagsTest, PressingASkillOpensItsPopupAndTheAssignDialogAndMarksOnlyThatSlot) {
  Tap("RightMenu/Btn2");
  Tap(SlotPath("SkillBao", 2));
  const auto& skill = *Pd().skillArray[1];
  EXPECT_TRUE(Visible("SkillBao/Info"));
  // The popup text is the name and the detail, each followed by a line break, so the trailing one
  // belongs to the expected string.
  EXPECT_EQ(TextAt("SkillBao/Info/Text"), skill.name + "\n" + skill.detail + "\n");
  EXPECT_TRUE(Visible("ActionInfo"));
  EXPECT_EQ(GlobalData::GetInstance().currentActionName, skill.name);
  EXPECT_TRUE(ImageOn(SlotPath("SkillBao", 2) + "/Select"));

  // A second press has to move the mark: the slot chosen before loses Select as the new one gains
  // it.
  Tap(SlotPath("SkillBao", 1));
  EXPECT_FALSE(ImageOn(SlotPath("SkillBao", 2) + "/Select"));
  EXPECT_TRUE(ImageOn(SlotPath("SkillBao", 1) + "/Select"));
  // The assign dialog puts it on the bar.
  Tap("ActionInfo/Pos4");
  // Positions in the dialog start at 1 while useActionArray starts at 0, so Pos4 writes index 3.
  EXPECT_EQ(Pd().useActionArray[3], Pd().skillArray[0]->name);
  EXPECT_EQ(At<qmgame::QmSkillItemView>("ActionBar/Slots/Slot4")->m_Icon->sprite(), Pd().skillArray[0]->imagePath);

  // An empty slot: nothing changes, the popup keeps the last skill.
  Tap(SlotPath("SkillBao", 9));
  // Only three skills exist, so Slot9 is empty. Its press must leave both the chosen name and the
  // mark on Slot1 alone.
  EXPECT_EQ(GlobalData::GetInstance().currentActionName, Pd().skillArray[0]->name);
  EXPECT_TRUE(ImageOn(SlotPath("SkillBao", 1) + "/Select"));
  // Showing the bag again closes both popups.
  At<engine::Widget>("SkillBao")->Close();
  Frames(4);
  Tap("RightMenu/Btn2");
  EXPECT_FALSE(Visible("SkillBao/Info"));
  EXPECT_FALSE(Visible("ActionInfo"));
}

TEST_F(SimpleBagsTest, APotionOpensItsPopupAndTheAssignDialogAnItemOnlyItsPopup) {
  auto* yp = AddPopup<FakePotionPopup>("PotionPopup");
  auto* wp = AddPopup<FakeItemPopup>("ItemPopup");
  // The bags reach their popups only through this pointer, so it must be set before the first
  // press on a slot.
  At<qmgame::QmYaopBaoView>("YaopBao")->qmItemInfoView = yp;
  At<qmgame::QmWpBaoView>("WpBao")->qmItemInfoView = wp;

  Tap("RightMenu/Btn3");
  Tap(SlotPath("YaopBao", 2));
  EXPECT_EQ(yp->potion, Pd().yaopingArray[1]);  // the record itself
  EXPECT_TRUE(yp->isVisible());
  EXPECT_TRUE(Visible("ActionInfo"));
  EXPECT_EQ(GlobalData::GetInstance().currentActionName, "回灵露");
  Tap("ActionInfo/Pos6");
  EXPECT_EQ(Pd().useActionArray[5], "回灵露");
  // The dialog is closed before the item half of the test. Left open, it would make the later
  // check that an item does not open it fail.
  At<engine::Widget>("ActionInfo")->Close();
  At<engine::Widget>("YaopBao")->Close();
  Frames(4);

  // The potion press left 回灵露 here. Clearing it lets the last check prove that pressing an item
  // writes no action name.
  GlobalData::GetInstance().currentActionName = "";
  At<engine::Widget>("WpBao")->Show();
  Frames(1);
  Tap(SlotPath("WpBao", 1));
  EXPECT_EQ(wp->item, Pd().wupingArray[0]);
  EXPECT_TRUE(ImageOn(SlotPath("WpBao", 1) + "/Select"));
  EXPECT_FALSE(Visible("ActionInfo"));
  EXPECT_EQ(GlobalData::GetInstance().currentActionName, "");
}

TEST_F(SimpleBagsTest, SlotsPutTheirContentOnTheBarAtOnePositionWithoutSaving) {
  // 地黄丸 already sits on position 1. The first case adds it to position 3 and expects it on both,
  // so these slot calls do not remove a name from its old position, unlike the assign dialog.
  Pd().useActionArray = {"地黄丸", "", "", "", "", ""};
  Tap("RightMenu/Btn3");
  Tap("RightMenu/Btn2");
  // The slots are fetched after both bags were opened, since they need their potion or skill
  // before they can put it on the bar.
  auto* potionSlot = At<qmgame::QmYpItemView>(SlotPath("YaopBao", 1));
  auto* skillSlot = At<qmgame::QmSkillBaoItemView>(SlotPath("SkillBao", 1));
  auto* emptySlot = At<qmgame::QmSkillBaoItemView>(SlotPath("SkillBao", 10));
  // The cases build on each other: each bar is the state after all acts so far. Positions 0 and 7
  // lie outside 1 to 6 and the empty slot has no skill, so the last three leave the bar as it was.
  struct Case {
    std::function<void()> act;
    std::vector<std::string> bar;
  } cases[] = {
      {[&] { potionSlot->setYpToActive(3); }, {"地黄丸", "", "地黄丸", "", "", ""}},
      {[&] { skillSlot->setSkillToActive(6); }, {"地黄丸", "", "地黄丸", "", "", "火球术"}},
      {[&] { skillSlot->setSkillToActive(0); }, {"地黄丸", "", "地黄丸", "", "", "火球术"}},
      {[&] { potionSlot->setYpToActive(7); }, {"地黄丸", "", "地黄丸", "", "", "火球术"}},
      {[&] { emptySlot->setSkillToActive(2); }, {"地黄丸", "", "地黄丸", "", "", "火球术"}},
  };
  // The expected bars spell this name out. If the skill table changed, the test would stop here
  // instead of failing in every later case.
  ASSERT_EQ(Pd().skillArray[0]->name, "火球术");
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    cases[i].act();
    EXPECT_EQ(Pd().useActionArray, cases[i].bar);
  }
  // The bar's icon follows the slot call directly; the test asks for no refresh in between.
  EXPECT_EQ(At<qmgame::QmSkillItemView>("ActionBar/Slots/Slot3")->m_Icon->sprite(), "Yp/image/qmyp-dhw");
  EXPECT_EQ(Saved(), nullptr);
}

TEST_F(SimpleBagsTest, TheItemBagShowsBalancesAndSavesOnCloseTheOthersDoNot) {
  // A fresh character starts with 1 of each balance, so adding 4999 and 41 must show 5000 and 42.
  Pd().addLinShi(4999);
  Pd().addGongji(41);
  for (const char* bag : {"SkillBao", "YaopBao"}) {
    At<engine::Widget>(bag)->Show();
    Frames(1);
    At<engine::Widget>(bag)->Close();
    Frames(4);
  }
  // This has to be checked before WpBao is opened, because closing that bag is what writes a save.
  EXPECT_EQ(Saved(), nullptr);
  At<engine::Widget>("WpBao")->Show();
  Frames(1);
  EXPECT_EQ(TextAt("WpBao/LingShi"), "5000灵石");
  EXPECT_EQ(TextAt("WpBao/XianJing"), "42仙金");
  // Changed while the bag is open, so finding 9 in the save shows that it was written from the
  // state at closing.
  Pd().wupingArray[0]->count = 9;
  At<engine::Widget>("WpBao")->Close();
  Frames(4);
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->wupingArray[0]->count, 9);
}

TEST_F(SimpleBagsTest, ADamagedBalanceShowsItsDamageAndKeepsItsStoredText) {
  // This text cannot be read as a balance. The bag must show the damage message in its place,
  // still show the other balance and fill the slots, and not overwrite the stored text.
  Pd().allLingshi = "not a cipher";
  At<engine::Widget>("WpBao")->Show();
  Frames(1);
  EXPECT_EQ(TextAt("WpBao/LingShi"), "灵石数据损坏");
  EXPECT_EQ(TextAt("WpBao/XianJing"), "1仙金");
  EXPECT_TRUE(ImageOn(SlotPath("WpBao", 1) + "/Icon"));  // the fill still ran
  EXPECT_EQ(Pd().allLingshi, "not a cipher");
}

TEST_F(SimpleBagsTest, MoreEntriesThanSlotsFillEverySlotInOrderAndStop) {
  Pd().skillArray.clear();
  // Even indexes get skill 201 and odd ones 101, so neighbours differ. Of the 30 entries the last
  // five have no slot, and the fill has to end at Slot25, which holds index 24.
  for (int i = 0; i < 30; ++i) Pd().skillArray.push_back(Skill(i % 2 ? 101 : 201));
  Tap("RightMenu/Btn2");
  EXPECT_TRUE(ImageOn(SlotPath("SkillBao", 25) + "/Icon"));
  EXPECT_EQ(At<qmgame::QmSkillBaoItemView>(SlotPath("SkillBao", 25))->qmSkillInfo, Pd().skillArray[24]);
}

TEST_F(SimpleBagsTest, AUsedUpPotionLeavesItsSlotEmptyOnTheNextFill) {
  Tap("RightMenu/Btn3");
  ASSERT_TRUE(ImageOn(SlotPath("YaopBao", 2) + "/Icon"));
  // Removing 地黄丸 moves 回灵露 from index 1 to index 0. The refill must show its count 2 in Slot1 and
  // also clear Slot2, which still shows the old content.
  Pd().yaopingArray.erase(Pd().yaopingArray.begin());
  At<qmgame::QmYaopBaoView>("YaopBao")->AddAllItem();
  EXPECT_EQ(TextAt(SlotPath("YaopBao", 1) + "/CountBg/Count"), "2");
  EXPECT_FALSE(ImageOn(SlotPath("YaopBao", 2) + "/Icon"));
  EXPECT_FALSE(ImageOn(SlotPath("YaopBao", 2) + "/CountBg"));
}

TEST_F(SimpleBagsTest, TheGenericBagMakesOneViewPerPieceWithItsStackAndTheSceneNumbers) {
  auto a = Piece("新手剑"), b = Piece("新手甲");
  // Only b gets a larger stack. A piece whose count was left as made shows an empty stack text,
  // not a number.
  b->count = 5;
  Pd().zhuangBeiArray = {a, b};
  auto* bag = At<qmgame::QmBeiBaoView>("BeiBao");
  ASSERT_NE(bag, nullptr);
  bag->Show();
  Frames(1);
  bag->AddAllItem();  // a second fill replaces the views at once
  Frames(1);
  auto* slots = bag->slots->transform();
  // Two fills of two pieces must leave two children. Four would mean that the views of the first
  // fill were still attached.
  ASSERT_EQ(slots->childCount(), 2);
  auto* first = slots->GetChild(0)->gameObject()->GetComponent<qmgame::QmItemBaseView>();
  auto* second = slots->GetChild(1)->gameObject()->GetComponent<qmgame::QmItemBaseView>();
  EXPECT_EQ(first->qmBaseItem, a);
  EXPECT_EQ(first->m_Stack->text(), "");
  EXPECT_EQ(second->m_Stack->text(), "5");
  EXPECT_EQ(second->m_Icon->sprite(), b->imagePath);
  EXPECT_EQ(TextAt("BeiBao/xjStack"), "222");
  EXPECT_EQ(TextAt("BeiBao/lsStack"), "333");
  EXPECT_EQ(TextAt("BeiBao/Count"), "2/54");
  // A one-character path keeps the sprite shown before.
  auto c = Piece("新手甲");
  // One character, but three bytes in UTF-8, so the limit must count characters and not bytes for
  // the old sprite to stay.
  c->imagePath = "图";
  second->setQmBaseItemInfo(c);
  EXPECT_EQ(second->m_Icon->sprite(), b->imagePath);
  EXPECT_TRUE(first->IsEmpty());
  EXPECT_FALSE(first->CanUse());
  EXPECT_EQ(first->Callbacks(), (std::vector<std::string>{"OnAddItem", "OnRemoveItem", "OnUseItem"}));
  // Pressed the frame turns red, and takes its colour back when the finger
  // leaves (a tap's lift is a leave too).
  const engine::Color old = first->m_qmSelect->color;
  engine::Input::InjectPointerDown(0, engine::UiSystem::ScreenRect(slots->GetChild(0)->gameObject())->center());
  Frames(1, 0.02f);
  EXPECT_EQ(first->m_qmSelect->color, (engine::Color{1, 0, 0, 1}));
  // The press may colour only the view under the finger.
  EXPECT_EQ(second->m_qmSelect->color, old);
  engine::Input::InjectPointerUp(0, engine::UiSystem::ScreenRect(slots->GetChild(0)->gameObject())->center());
  Frames(2, 0.02f);
  EXPECT_EQ(first->m_qmSelect->color, old);
}

}  // namespace
}  // namespace bagtest
