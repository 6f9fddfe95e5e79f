// A character's belongings end to end, as a player gets at them: a new
// character on the first map kills a monster, walks onto the herbs and picks
// them up, opens the bag from the right-hand menu, puts a sword on and sells
// the other (confirming); later, with the spirit stones and the cold iron it
// has earned meanwhile, it buys from the spirit-stone shop, forges the piece
// it bought once (confirming), turns its herbs into potions and drinks one.
// Every step shows in the state dump and in the deciphered save.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/QmDeepCopyTool.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmWpInfoArray.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/PlayScripts.h"

namespace {

using nlohmann::json;

class BelongingsScriptTest : public GameProcessTest {
 protected:
  BelongingsScriptTest() : GameProcessTest("belongings", 5) {}

  // The character of slot 1 as its save holds it (read through the game's own
  // loading); `change` may alter it and save it back.
  std::shared_ptr<qmgame::PlayerData> Saved(const std::function<void(qmgame::PlayerData&)>& change = {}) {
    qmgame::GlobalData::ResetForTests();
    UseSaveFolder();
    qmgame::GlobalData& g = qmgame::GlobalData::GetInstance();
    g.GameDataInit();
    if (!g.SelectPlayerData(1)) return nullptr;
    if (change) {
      change(*g.playerData);
      g.SavePlayerData();
    }
    return g.playerData;
  }
  static std::vector<std::string> Toasts(const json& d) {
    std::vector<std::string> out;
    for (const auto& t : d["hud"]["toasts"]) out.push_back(t["text"]);
    return out;
  }
  static bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  }
};

TEST_F(BelongingsScriptTest, ANewCharacterPicksUpKillsEquipsSellsBuysForgesSynthesisesAndDrinks) {
  // ---- a new character of 魔族 (a 新手剑 and a 血灵剑 in its bag) ----
  ASSERT_EQ(Play(NewCharacter(3) +
                 "dump " + Path("arrived.json") + "\n" +
                 FightRounds(4) +
                 "dump " + Path("fought.json") + "\n"
                 "walkto 千金藤 5\n"
                 "walkto 千金藤 5\n"
                 "walkto 千金藤 5\n"
                 "dump " + Path("picked.json") + "\n"
                 "tap Hud/RightMenu/Btn1\n"          // 背包: the equipment bag
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"    // 新手剑
                 "tap Hud/ZBBeiBao/ZBInfo/Use\n"
                 "dump " + Path("equipped.json") + "\n"
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"    // 血灵剑, first now
                 "tap Hud/ZBBeiBao/ZBInfo/Sale\n"
                 "dump " + Path("asked.json") + "\n"
                 "tap Hud/DlgInfoBox/Ok\n"
                 "wait 0.5\n"
                 "dump " + Path("sold.json") + "\n"
                 "tap Hud/ZBBeiBao/Close\n"
                 "wait 0.5\n"
                 "quit\n",
                 "first"),
            0)
      << Output("first");

  const json arrived = Read("arrived.json");
  ASSERT_TRUE(arrived.contains("shops")) << Output("first");
  const json& start = arrived["shops"]["belongings"];
  EXPECT_EQ(start["lingshi"], "1灵石");
  EXPECT_EQ(start["items"], json({"御灵丸 x10"}));
  ASSERT_EQ(start["equipment"].size(), 2u);
  EXPECT_EQ(start["equipment"][0]["name"], "新手剑");
  EXPECT_EQ(start["equipment"][1]["name"], "血灵剑");
  int herbsLying = 0, herbsHeld = 0;
  for (const auto& p : arrived["pickups"])
    if (p["name"] == "千金藤") herbsLying += 1, herbsHeld += p["count"].get<int>();
  EXPECT_EQ(herbsLying, 5) << "the spawner's five herbs stand on the map";

  // The kill: its stones, with their toast.
  const json fought = Read("fought.json");
  const int stones = fought["creatures"]["character"]["lingshi"];
  EXPECT_GT(stones, 1) << "a monster was killed";
  EXPECT_EQ((stones - 1) % 10, 0);
  EXPECT_TRUE(Has(Toasts(fought), "获得灵石10"));

  // The herbs walked onto: each picked once, with its toast; none of them left.
  const json picked = Read("picked.json");
  EXPECT_EQ(picked["shops"]["belongings"]["items"], json({"御灵丸 x10", "千金藤 x" + std::to_string(herbsHeld)}));
  for (const auto& p : picked["pickups"]) EXPECT_NE(p["name"], "千金藤");
  int herbToasts = 0;
  for (const auto& t : Toasts(picked)) herbToasts += t.rfind("获得千金藤 x", 0) == 0;
  EXPECT_EQ(herbToasts, 5);

  // Worn, then asked about and sold for 1000.
  const json equipped = Read("equipped.json");
  EXPECT_EQ(equipped["bags"]["equipment"]["worn"][4], "新手剑");
  EXPECT_EQ(equipped["shops"]["belongings"]["worn"][4]["uid"], start["equipment"][0]["uid"]);
  EXPECT_EQ(Read("asked.json")["hud"]["dialog"]["text"], "确认出售血灵剑\n\n获得1000灵石");
  const json sold = Read("sold.json");
  EXPECT_TRUE(sold["shops"]["belongings"]["equipment"].empty());
  EXPECT_EQ(sold["shops"]["belongings"]["lingshi"], std::to_string(stones + 1000) + "灵石");

  auto first = Saved();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getLinShi(), stones + 1000);
  EXPECT_TRUE(first->zhuangBeiArray.empty());
  ASSERT_TRUE(first->useZBeiArray[4]);
  EXPECT_EQ(first->useZBeiArray[4]->name, "新手剑");
  ASSERT_EQ(first->wupingArray.size(), 2u);
  EXPECT_EQ(first->wupingArray[1]->name, "千金藤");
  EXPECT_EQ(first->wupingArray[1]->count, herbsHeld);

  // ---- meanwhile it earns 10000 spirit stones and a piece of cold iron ----
  Saved([](qmgame::PlayerData& pd) {
    pd.addLinShi(10000);
    auto iron = qmgame::QmDeepCopyTool::DeepClone(qmgame::QmWpInfoArray::GetInstance().getWpInfo("寒铁"));
    iron->count = 1;
    pd.AddWpToArray(iron);
  });
  const int32_t wallet = stones + 1000 + 10000;

  ASSERT_EQ(Play(ContinueCharacter() +
                 "tap Hud/ShopButtons/Shop\n"
                 "dump " + Path("shop.json") + "\n"
                 "tap Hud/ShopBao/Slots/Slot1/Buy\n"
                 "dump " + Path("bought.json") + "\n"
                 "tap Hud/ShopBao/Close\n"
                 "wait 0.5\n"
                 "tap Hud/RightMenu/Btn1\n"
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"     // the piece just bought
                 "tap Hud/ZBBeiBao/ZBInfo/Forge\n"
                 "tap Hud/ZBDuanZao/Forge\n"
                 "dump " + Path("forgeAsked.json") + "\n"
                 "tap Hud/DlgInfoBox/Ok\n"
                 "wait 0.5\n"
                 "dump " + Path("forged.json") + "\n"
                 "tap Hud/ZBDuanZao/Close\n"
                 "wait 0.3\n"
                 "tap Hud/ZBBeiBao/Items\n"           // the item bag
                 "tap Hud/WpBao/Slots/Slot2\n"        // 千金藤
                 "dump " + Path("herb.json") + "\n"
                 "tap Hud/WpBao/Info/Hecheng/Btn\n"
                 "wait 0.3\n"
                 "dump " + Path("synthesised.json") + "\n"
                 "tap Hud/WpBao/Close\n"
                 "tap Hud/ZBBeiBao/Close\n"
                 "wait 0.5\n"
                 "tap Hud/RightMenu/Btn3\n"           // 丹药
                 "tap Hud/YaopBao/Slots/Slot1\n"      // 地黄丸
                 "tap Hud/YaopBao/Info/Drink\n"
                 "wait 0.3\n"
                 "dump " + Path("drunk.json") + "\n"
                 "quit\n",
                 "second"),
            0)
      << Output("second");

  // The shop: six offers, the first bought with the balance through the cipher.
  const json shop = Read("shop.json");
  ASSERT_TRUE(shop["shops"].contains("shop")) << Output("second");
  EXPECT_EQ(shop["shops"]["shop"]["balance"], std::to_string(wallet) + "灵石");
  ASSERT_EQ(shop["shops"]["shop"]["stock"].size(), 6u);
  const json offer = shop["shops"]["shop"]["stock"][0];
  EXPECT_EQ(offer["buyPrice"], 10000);
  const json bought = Read("bought.json");
  EXPECT_TRUE(Has(Toasts(bought), "购买成功"));
  EXPECT_EQ(bought["shops"]["shop"]["balance"], std::to_string(wallet - 10000) + "灵石");
  EXPECT_EQ(bought["shops"]["shop"]["slots"][0]["buyText"], "已购买");
  ASSERT_EQ(bought["shops"]["belongings"]["equipment"].size(), 1u);
  EXPECT_EQ(bought["shops"]["belongings"]["equipment"][0]["uid"], offer["uid"]);

  // Forged once: the dialog asked, OK paid 1000 and the iron, level 1.
  const json asked = Read("forgeAsked.json");
  EXPECT_EQ(asked["hud"]["dialog"]["title"], "锻造装备");
  EXPECT_NE(std::string(asked["hud"]["dialog"]["text"]).find("消耗1000灵石1寒铁"), std::string::npos)
      << asked["hud"]["dialog"].dump();
  const json forged = Read("forged.json");
  EXPECT_EQ(forged["shops"]["belongings"]["equipment"][0]["level"], 1);
  EXPECT_EQ(forged["shops"]["belongings"]["lingshi"], std::to_string(wallet - 11000) + "灵石");
  EXPECT_EQ(forged["shops"]["belongings"]["items"], json({"御灵丸 x10", "千金藤 x" + std::to_string(herbsHeld)}))
      << "the cold iron used up";

  // The herbs' popup and the synthesis: whole batches of ten.
  const json herb = Read("herb.json");
  EXPECT_EQ(herb["shops"]["itemPopup"]["item"], "千金藤");
  EXPECT_EQ(herb["shops"]["itemPopup"]["synthesis"], "10千金藤合成地黄丸");
  const json synthesised = Read("synthesised.json");
  const int made = herbsHeld / 10, left = herbsHeld % 10;
  ASSERT_GT(made, 0);
  EXPECT_TRUE(Has(Toasts(synthesised), "获得地黄丸X" + std::to_string(made)));
  EXPECT_FALSE(synthesised["shops"]["itemPopup"]["visible"]);
  EXPECT_EQ(synthesised["shops"]["belongings"]["potions"],
            json({"地黄丸 x" + std::to_string(10 + made), "回灵露 x10"}));

  // One drunk from its popup, which stays open.
  const json drunk = Read("drunk.json");
  EXPECT_EQ(drunk["shops"]["potionPopup"]["potion"], "地黄丸");
  EXPECT_TRUE(drunk["shops"]["potionPopup"]["visible"]);
  EXPECT_EQ(drunk["shops"]["belongings"]["potions"], json({"地黄丸 x" + std::to_string(9 + made), "回灵露 x10"}));

  // The save holds it all.
  auto last = Saved();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->getLinShi(), wallet - 11000);
  ASSERT_EQ(last->zhuangBeiArray.size(), 1u);
  EXPECT_EQ(last->zhuangBeiArray[0]->uid, offer["uid"]);
  EXPECT_EQ(last->zhuangBeiArray[0]->level, 1);
  EXPECT_TRUE(last->zhuangBeiArray[0]->isBuy);
  EXPECT_TRUE(last->shopWupingData[0]->isBuy);
  EXPECT_EQ(last->useZBeiArray[4]->name, "新手剑");
  ASSERT_EQ(last->wupingArray.size(), left ? 2u : 1u);
  if (left) {
    EXPECT_EQ(last->wupingArray[1]->count, left);
  }
  EXPECT_EQ(last->yaopingArray[0]->name, "地黄丸");
  EXPECT_EQ(last->yaopingArray[0]->count, 9 + made);
}

}  // namespace
