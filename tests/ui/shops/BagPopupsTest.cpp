// The item and potion bags' detail popups through the HUD: a herb's
// synthesis line and button (whole batches, refusals that take nothing, the
// bag refilled and the popup closed), a non-herb without it, and the potion
// popup's two uses, which leave it open: the player's and the deployed
// beast's, which must still be alive.
#include <memory>
#include <string>

#include "../bags/BagsTestSupport.h"
#include "creature_ai/CreatureMinds.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/hud/HudHistory.h"
#include "ui/shops/QmWpInfoView.h"
#include "ui/shops/QmYaopInfoView.h"

namespace bagtest {
namespace {

class BagPopupsTest : public BagsTest {
 protected:
  void SetUp() override {
    BagsTest::SetUp();
    Pd().wupingArray = {Item("千金藤", 25), Item("寒铁", 3)};
    Pd().yaopingArray = {Potion("回灵露", 2)};
    qmgame::HudHistory::Clear();
  }
  static std::string LastToast() {
    auto t = qmgame::HudHistory::toasts();
    return t.empty() ? std::string() : t.back();
  }
  void OpenItem(int slot) {
    At<engine::Widget>("WpBao")->Show();
    Frames(2);
    Tap("WpBao/Slots/Slot" + std::to_string(slot));
  }
  bool Active(const std::string& path) {
    auto* go = Obj(path);
    return go && go->activeSelf();
  }
  static int32_t Potions(const std::string& name) {
    int32_t n = 0;
    for (const auto& p : Pd().yaopingArray) n += p->name == name ? p->count : 0;
    return n;
  }
};

TEST_F(BagPopupsTest, AHerbShowsItsSynthesisLineAndOtherItemsDoNot) {
  OpenItem(1);
  ASSERT_TRUE(Visible("WpBao/Info"));
  EXPECT_EQ(TextAt("WpBao/Info/Text"), "千金藤\n炼药\n");
  EXPECT_EQ(At<engine::Image>("WpBao/Info/Icon")->sprite(), "WP/image/qm-qjt");
  EXPECT_TRUE(Active("WpBao/Info/Hecheng"));
  EXPECT_EQ(TextAt("WpBao/Info/Hecheng/Line"), "10千金藤合成地黄丸");
  Tap("WpBao/Slots/Slot2");
  EXPECT_EQ(TextAt("WpBao/Info/Text"), "寒铁\n装备锻造材料\n");
  EXPECT_FALSE(Active("WpBao/Info/Hecheng"));
}

TEST_F(BagPopupsTest, SynthesisMakesWholeBatchesSavesRefillsAndCloses) {
  OpenItem(1);
  Tap("WpBao/Info/Hecheng/Btn");
  EXPECT_EQ(LastToast(), "获得地黄丸X2");
  EXPECT_EQ(Pd().wupingArray[0]->count, 5);
  EXPECT_EQ(Potions("地黄丸"), 2);
  Frames(4);
  EXPECT_FALSE(Visible("WpBao/Info"));
  EXPECT_EQ(TextAt("WpBao/Slots/Slot1/CountBg/Count"), "5");
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->wupingArray[0]->count, 5);
  ASSERT_EQ(saved->yaopingArray.size(), 2u);
  EXPECT_EQ(saved->yaopingArray[1]->name, "地黄丸");

  // 5 left of 10 needed: refused, nothing refreshed, the popup stays open.
  OpenItem(1);
  Tap("WpBao/Info/Hecheng/Btn");
  EXPECT_EQ(LastToast(), "合成数量不够");
  Frames(4);
  EXPECT_TRUE(Visible("WpBao/Info"));
  EXPECT_EQ(Pd().wupingArray[0]->count, 5);

  // Exactly 10: one potion, and the herb leaves the bag.
  Pd().wupingArray[0]->count = 10;
  Tap("WpBao/Info/Hecheng/Btn");
  EXPECT_EQ(LastToast(), "获得地黄丸X1");
  EXPECT_EQ(Potions("地黄丸"), 3);
  ASSERT_EQ(Pd().wupingArray.size(), 1u);
  EXPECT_EQ(Pd().wupingArray[0]->name, "寒铁");
  EXPECT_EQ(At<engine::Image>("WpBao/Slots/Slot1/Icon")->sprite(), "WP/image/qm-ht");
  EXPECT_FALSE(ImageOn("WpBao/Slots/Slot2/Icon"));
}

TEST_F(BagPopupsTest, ABrokenHerbTakesNothing) {
  struct Case {
    const char* what;
    int32_t per;
    const char* potion;
    const char* toast;
  };
  const Case cases[] = {
      {"a potion the table lacks", 10, "无此丹", "合成失败"},
      {"a count of 0 per potion", 0, "地黄丸", "无法合成"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pd().wupingArray[0]->heChengCount = c.per;
    Pd().wupingArray[0]->heChengName = c.potion;
    OpenItem(1);
    Tap("WpBao/Info/Hecheng/Btn");
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(Pd().wupingArray[0]->count, 25);
    EXPECT_EQ(Pd().yaopingArray.size(), 1u);
    EXPECT_EQ(Saved(), nullptr);
  }
}

TEST_F(BagPopupsTest, ThePotionPopupShowsThePotionAndWithoutABeastUsesNothing) {
  At<engine::Widget>("YaopBao")->Show();
  Frames(2);
  Tap("YaopBao/Slots/Slot1");
  ASSERT_TRUE(Visible("YaopBao/Info"));
  EXPECT_EQ(TextAt("YaopBao/Info/Text"), "回灵露\n回复少量灵力值\n");
  Tap("YaopBao/Info/Beast");
  EXPECT_EQ(LastToast(), "没有参战灵兽");
  EXPECT_EQ(Pd().yaopingArray[0]->count, 2);
  EXPECT_TRUE(Visible("YaopBao/Info"));
  // A stack gone from the bag: the popup keeps showing it, a press finds none.
  Pd().yaopingArray.clear();
  Tap("YaopBao/Info/Drink");
  Tap("YaopBao/Info/Beast");
  EXPECT_TRUE(Visible("YaopBao/Info"));
  EXPECT_EQ(TextAt("YaopBao/Info/Text"), "回灵露\n回复少量灵力值\n");
  Tap("YaopBao/Info/Close");
  Frames(4);
  EXPECT_FALSE(Visible("YaopBao/Info"));
}

TEST_F(BagPopupsTest, TheDeployedBeastDrinksFromThePopupAndADeadOneCannot) {
  auto row = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmGwInfoArray::GetInstance().getGwInfo("小红龙"));
  ASSERT_NE(row, nullptr);
  row->gwType = qmgame::GwType::lingshou;
  auto* go = engine::GameObject::Create("Beast");
  go->SetTag("Player");
  auto* beast = go->AddComponent<qmgame::CreatureMinds>();
  beast->setGwInfo(row, qmgame::AiType::lingshou);
  beast->qmUseZbGwInfo->curMp = 0;
  GlobalData::GetInstance().curLingshouCreatureMinds = beast;

  At<engine::Widget>("YaopBao")->Show();
  Frames(2);
  Tap("YaopBao/Slots/Slot1");  // 回灵露
  Tap("YaopBao/Info/Beast");
  EXPECT_EQ(Pd().yaopingArray[0]->count, 1);
  EXPECT_GT(beast->qmUseZbGwInfo->curMp, 0) << "the beast drank it";
  EXPECT_TRUE(Visible("YaopBao/Info"));
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->yaopingArray[0]->count, 1);

  // The beast dies: it is gone at the frame's end, and the popup finds none.
  beast->qmUseZbGwInfo->curHp = 0;
  beast->DeadPro();
  Frames(1);
  Tap("YaopBao/Info/Beast");
  EXPECT_EQ(LastToast(), "没有参战灵兽");
  EXPECT_EQ(Pd().yaopingArray[0]->count, 1);
}

}  // namespace
}  // namespace bagtest
