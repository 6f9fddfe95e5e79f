// The spirit beasts end to end, as a player gets there: a new character of
// race 2 opens 灵兽 from the right-hand menu, presses its starter beast and
// deploys it (出战, one 御灵丸); the beast stands beside the player, fights
// the beginners' skeleton that comes at them, and follows when the player
// walks east; meditation raises the character (and the beast with it) a
// level, and the character's new points go on attack and hit points in the
// character panel. A second run loads the character: the beast is still
// marked deployed but has no object until it is deployed again, its points
// go on attack, and a second pill deploys it. A third run deploys it once
// more and, through its equipment bag, puts the starter sword on it: the
// fighting beast carries it at once and the next save holds it in the
// beast's first slot. The dumps' "bags", "creatures" and "hud" sections and
// the decoded save show every step.
#include <cmath>
#include <memory>
#include <string>

#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/PlayScripts.h"

namespace {

using nlohmann::json;

class BeastScriptTest : public GameProcessTest {
 protected:
  BeastScriptTest() : GameProcessTest("beasts", 8) {}
  std::shared_ptr<qmgame::PlayerData> Saved() const {
    UseSaveFolder();
    return qmgame::StrongboxReader::Create("savePlayer").Read<qmgame::PlayerData>("playerData1");
  }
  static json Beast(const json& dump) {
    for (const auto& c : dump["creatures"]["creatures"])
      if (c["aiType"] == 2) return c;
    return nullptr;
  }
  static int Pills(const qmgame::PlayerData& pd) {
    for (const auto& w : pd.wupingArray)
      if (w && w->name == "御灵丸") return w->count;
    return 0;
  }
  static float Flat(const json& a, const json& b) {
    const float dx = a[0].get<float>() - b[0].get<float>(), dz = a[2].get<float>() - b[2].get<float>();
    return std::sqrt(dx * dx + dz * dz);
  }
};

TEST_F(BeastScriptTest, ARaceTwoCharacterDeploysItsBeastThatFightsAndFollowsThenLevelsAndPlacesItsPoints) {
  ASSERT_EQ(Play(NewCharacter(2) +
                 "tap Hud/RightMenu/Btn4\n"
                 "wait 0.3\n"
                 "dump " + Path("opened.json") + "\n"
                 "tap Hud/LingshouBao/Slots/Slot1\n"
                 "wait 0.3\n"
                 "dump " + Path("pressed.json") + "\n"
                 "tap Hud/LingshouBao/Info/ChuZhan\n"
                 "wait 3\n"  // its state list is built 2 s after it gets its record
                 "dump " + Path("deployed.json") + "\n" +
                 FightRounds(3) +
                 "dump " + Path("fought.json") + "\n"
                 "joystick 1 0 3\n"
                 "joystick 0 0\n"
                 "wait 3\n"
                 "dump " + Path("walked.json") + "\n"
                 "tap Hud/Tool/DaZuo\n"
                 "wait 4.7\n"
                 "tap Hud/Tool/DaZuo\n"
                 "wait 0.5\n"
                 "dump " + Path("levelled.json") + "\n"
                 "tap Hud/PlayerState\n"
                 "wait 0.5\n"
                 "tap Hud/PlayerInfo/Edit/Add3\n"
                 "tap Hud/PlayerInfo/Edit/Add3\n"
                 "tap Hud/PlayerInfo/Edit/Add1\n"
                 "tap Hud/PlayerInfo/Edit/Add1\n"
                 "tap Hud/PlayerInfo/Edit/Ok\n"
                 "wait 0.3\n"
                 "dump " + Path("points.json") + "\n"
                 "quit\n"),
            0)
      << Output();

  // The menu's 灵兽: the starter beast in the first slot, nothing selected.
  const json opened = Read("opened.json")["bags"]["beast"];
  ASSERT_TRUE(opened.is_object()) << Output();
  EXPECT_EQ(opened["state"], "Shown");
  EXPECT_EQ(opened["slots"][0], "小红龙");
  EXPECT_EQ(opened["slots"][1], "");
  EXPECT_TRUE(opened["selected"].is_null());
  EXPECT_TRUE(opened["deployed"].is_null());

  const json pressed = Read("pressed.json")["bags"]["beast"];
  EXPECT_EQ(pressed["selected"], 0);
  EXPECT_EQ(pressed["info"]["state"], "Shown");
  const std::string text = pressed["info"]["text"];
  EXPECT_EQ(text.rfind("小红龙\n星级：4\n等级：", 0), 0u) << text;
  EXPECT_NE(text.find("\n技能：火球术、\n参战状态：未参战\n"), std::string::npos) << text;
  EXPECT_EQ(pressed["points"]["state"], "Shown");

  // Deployed: the bag closed, the beast beside the player at full hit points.
  const json deployed = Read("deployed.json");
  EXPECT_EQ(deployed["bags"]["beast"]["state"], "Closed");
  EXPECT_EQ(deployed["bags"]["beast"]["deployed"], "小红龙");
  EXPECT_EQ(deployed["bags"]["beast"]["marked"], json::array({1}));
  EXPECT_EQ(deployed["creatures"]["curLingshou"], "小红龙");
  const json beast = Beast(deployed);
  ASSERT_TRUE(beast.is_object()) << deployed["creatures"].dump();
  EXPECT_EQ(beast["tag"], "Player");
  EXPECT_TRUE(beast["active"].get<bool>());
  const json& p = deployed["player"]["position"];
  EXPECT_NEAR(beast["position"][0].get<float>(), p[0].get<float>() + 1, 1e-4);
  EXPECT_NEAR(beast["position"][2].get<float>(), p[2].get<float>() + 1, 1e-4);
  const std::string full = std::to_string(beast["hp"].get<int>());
  EXPECT_EQ(deployed["hud"]["beast"]["state"], "Shown");
  EXPECT_EQ(deployed["hud"]["beast"]["name"], "灵兽-小红龙");
  EXPECT_EQ(deployed["hud"]["beast"]["hp"], full + "/" + full);

  // The fight: the skeleton dies to the player and the beast; the beast was
  // hit beside the player, and its own bolts (-251, the player's blows are
  // -350) landed on the skeleton.
  const json fought = Read("fought.json");
  EXPECT_EQ(fought["creatures"]["character"]["curXiuwei"], 800) << "one skeleton killed";
  int onBeast = 0, beastBolts = 0;
  for (const auto& n : fought["hud"]["numbers"]) {
    onBeast += n["on"] == "qm-xiaolonghong(Clone)";
    beastBolts += n["on"] == "xkl-ft(Clone)" && n["text"] == "-251";
  }
  EXPECT_GE(onBeast, 1) << fought["hud"]["numbers"].dump();
  EXPECT_GE(beastBolts, 1) << fought["hud"]["numbers"].dump();
  const json hurt = Beast(fought);
  EXPECT_LT(hurt["curHp"].get<int>(), hurt["hp"].get<int>());
  EXPECT_EQ(fought["hud"]["beast"]["hp"], std::to_string(hurt["curHp"].get<int>()) + "/" + full);
  EXPECT_LT(Flat(hurt["position"], fought["player"]["position"]), 2.0f) << "it fought where it stood, beside the player";

  // The walk east: the beast came after the player.
  const json walked = Read("walked.json");
  const json followed = Beast(walked);
  EXPECT_GT(walked["player"]["position"][0].get<float>(), p[0].get<float>() + 8);
  EXPECT_GT(followed["position"][0].get<float>(), hurt["position"][0].get<float>() + 4) << "it moved along";
  EXPECT_LT(Flat(followed["position"], walked["player"]["position"]), 4.5f);

  // Meditation: level 2, and the beast with it (never past the player).
  const json levelled = Read("levelled.json");
  EXPECT_EQ(levelled["player"]["base"]["level"], 2);
  EXPECT_EQ(Beast(levelled)["level"], 2);

  // The character's four new points: two on attack, two on hit points.
  const json& before = levelled["player"]["base"];
  const json after = Read("points.json")["player"]["base"];
  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  ASSERT_NE(saved->playerInfo, nullptr);
  const auto& sheet = *saved->playerInfo;
  EXPECT_EQ(after["attack"].get<int>(), before["attack"].get<int>() + 2 * sheet.attackAdd);
  EXPECT_EQ(after["hp"].get<int>(), before["hp"].get<int>() + 2 * sheet.hpAdd);

  // The save: the points placed, one pill spent, the beast deployed and
  // raised, and the deployed record the list entry once loaded.
  EXPECT_EQ(sheet.level, 2);
  EXPECT_EQ(sheet.allShuxing, 0);
  EXPECT_EQ(sheet.attack, after["attack"].get<int>());
  EXPECT_EQ(Pills(*saved), 9);
  ASSERT_EQ(saved->lingShouArray.size(), 1u);
  const auto& entry = saved->lingShouArray[0];
  EXPECT_EQ(entry->name, "小红龙");
  EXPECT_EQ(entry->shangzheng, 1);
  EXPECT_EQ(entry->level, 2);
  EXPECT_EQ(entry->allShuxing, 4) << "the beast's level-up points, not placed yet";
  ASSERT_NE(saved->useLinshouInfo, nullptr);
  EXPECT_EQ(saved->useLinshouInfo->uid, entry->uid);
  saved->setData();  // the load step
  EXPECT_EQ(saved->useLinshouInfo, entry);

  // ---- the next start: marked deployed, no object until deployed again ----
  ASSERT_EQ(Play(ContinueCharacter() +
                 "dump " + Path("loaded.json") + "\n"
                 "tap Hud/RightMenu/Btn4\n"
                 "wait 0.3\n"
                 "dump " + Path("reopened.json") + "\n"
                 "tap Hud/LingshouBao/Slots/Slot1\n"
                 "wait 0.3\n"
                 "dump " + Path("marked.json") + "\n"
                 "tap Hud/LingshouBao/JdInfo/Edit/Add3\n"
                 "tap Hud/LingshouBao/JdInfo/Edit/Add3\n"
                 "tap Hud/LingshouBao/JdInfo/Edit/Add3\n"
                 "tap Hud/LingshouBao/JdInfo/Edit/Add3\n"
                 "tap Hud/LingshouBao/JdInfo/Edit/Ok\n"
                 "wait 0.3\n"
                 "tap Hud/LingshouBao/Info/ChuZhan\n"
                 "wait 1\n"
                 "dump " + Path("again.json") + "\n"
                 "quit\n",
                 "second"),
            0)
      << Output("second");
  const json loaded = Read("loaded.json");
  EXPECT_TRUE(loaded["creatures"]["curLingshou"].is_null());
  EXPECT_TRUE(Beast(loaded).is_null());
  EXPECT_NE(loaded["hud"]["beast"]["state"], "Shown");
  const json reopened = Read("reopened.json")["bags"]["beast"];
  EXPECT_EQ(reopened["deployed"], "小红龙");
  EXPECT_TRUE(reopened["selected"].is_null()) << "no object: nothing selected";
  const json marked = Read("marked.json")["bags"]["beast"];
  EXPECT_NE(marked["info"]["text"].get<std::string>().find("参战状态：已参战\n"), std::string::npos);
  EXPECT_EQ(marked["points"]["jiadian"], "4");
  const int equippedAttack = std::stoi(marked["points"]["attack"].get<std::string>());
  const json again = Read("again.json");
  EXPECT_EQ(again["creatures"]["curLingshou"], "小红龙");
  EXPECT_EQ(again["hud"]["beast"]["state"], "Shown");
  EXPECT_EQ(again["bags"]["beast"]["points"]["jiadian"], "0");
  EXPECT_GT(std::stoi(again["bags"]["beast"]["points"]["attack"].get<std::string>()), equippedAttack);

  auto last = Saved();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(Pills(*last), 9) << "the second pill is spent in memory; the points' save came before it";
  ASSERT_EQ(last->lingShouArray.size(), 1u);
  const auto& raised = *last->lingShouArray[0];
  EXPECT_EQ(raised.allShuxing, 0);
  EXPECT_EQ(raised.attack, entry->attack + 4 * entry->attackAdd);
  ASSERT_NE(last->useLinshouInfo, nullptr);
  EXPECT_EQ(last->useLinshouInfo->attack, raised.attack)
      << "the points placed on the list entry after the load reached the deployed record: one record";

  // ---- a third start: the beast deployed again and dressed in the sword ----
  ASSERT_EQ(Play(ContinueCharacter() +
                 "tap Hud/RightMenu/Btn4\n"
                 "wait 0.3\n"
                 "tap Hud/LingshouBao/Slots/Slot1\n"
                 "wait 0.3\n"
                 "tap Hud/LingshouBao/Info/ChuZhan\n"
                 "wait 3\n"
                 "dump " + Path("redeployed.json") + "\n"
                 "tap Hud/RightMenu/Btn4\n"  // the deployed beast's views open with the bag
                 "wait 0.3\n"
                 "tap Hud/LingshouBao/Info/ZhuangBei\n"
                 "wait 0.5\n"
                 "dump " + Path("lsbag.json") + "\n"
                 "tap Hud/LsZBBeiBao/Slots/Slot1\n"
                 "wait 0.3\n"
                 "dump " + Path("lspopup.json") + "\n"
                 "tap Hud/LsZBBeiBao/ZBInfo/Use\n"
                 "wait 0.3\n"
                 "dump " + Path("dressed.json") + "\n"
                 "tap Hud/LsZBBeiBao/Close\n"
                 "wait 0.3\n"
                 "tap Hud/RightMenu/Btn4\n"  // opening the beast bag saves the character
                 "wait 0.3\n"
                 "quit\n",
                 "third"),
            0)
      << Output("third");
  const json redeployed = Read("redeployed.json");
  const json undressed = Beast(redeployed);
  ASSERT_TRUE(undressed.is_object()) << redeployed["creatures"].dump();
  const json lsbag = Read("lsbag.json")["bags"];
  EXPECT_EQ(lsbag["beast"]["state"], "Closed") << "the beast bag closed for its equipment bag";
  const json& opened3 = lsbag["beastEquipment"];
  EXPECT_EQ(opened3["state"], "Shown");
  EXPECT_EQ(opened3["name"], "小红龙");
  EXPECT_EQ(opened3["worn"], json::array({"", "", ""}));
  // The starter sword, and the piece the skeleton of the first run dropped.
  ASSERT_EQ(last->zhuangBeiArray.size(), 2u);
  EXPECT_EQ(opened3["grid"][0], "新手剑");
  EXPECT_EQ(opened3["grid"][1], last->zhuangBeiArray[1]->name);
  EXPECT_EQ(opened3["count"], "2/60");
  const std::string attackLine = "攻击：" + std::to_string(undressed["attack"].get<int>()) + "  ";
  EXPECT_NE(opened3["stats"].get<std::string>().find(attackLine), std::string::npos)
      << "the sheet and the fighting beast agree: " << opened3["stats"];
  const json popup3 = Read("lspopup.json")["bags"]["beastEquipment"]["popup"];
  EXPECT_EQ(popup3["state"], "Shown");
  EXPECT_EQ(popup3["text"].get<std::string>().rfind("装备名称：新手剑\n", 0), 0u) << popup3["text"];

  // Worn: slot one holds the sword, the grid is empty, and the deployed beast
  // fights with it at once, at full hit points.
  const json dressed = Read("dressed.json");
  const json& worn3 = dressed["bags"]["beastEquipment"];
  EXPECT_EQ(worn3["worn"], json::array({"新手剑", "", ""}));
  EXPECT_EQ(worn3["grid"][0], last->zhuangBeiArray[1]->name) << "the grid closed up";
  EXPECT_EQ(worn3["grid"][1], "");
  EXPECT_EQ(worn3["count"], "1/60");
  EXPECT_EQ(worn3["popup"]["state"], "Closed");
  const json armed = Beast(dressed);
  EXPECT_GT(armed["attack"].get<int>(), undressed["attack"].get<int>() + 5000) << "the sword's 5000, raised";
  EXPECT_EQ(armed["curHp"], armed["hp"]);
  EXPECT_NE(worn3["stats"].get<std::string>().find("攻击：" + std::to_string(armed["attack"].get<int>()) + "  "),
            std::string::npos)
      << worn3["stats"];

  // The save, taken by the beast bag's next opening: the sword (the bag's
  // piece, same uid) in the beast's first slot and no longer in the bag.
  auto third = Saved();
  ASSERT_NE(third, nullptr);
  ASSERT_EQ(third->lingShouArray.size(), 1u);
  const auto& slots = third->lingShouArray[0]->useZhuangbeiArray;
  ASSERT_EQ(slots.size(), 3u);
  ASSERT_NE(slots[0], nullptr);
  EXPECT_EQ(slots[0]->name, "新手剑");
  EXPECT_EQ(slots[0]->uid, last->zhuangBeiArray.at(0)->uid);
  EXPECT_EQ(slots[1], nullptr);
  EXPECT_EQ(slots[2], nullptr);
  ASSERT_EQ(third->zhuangBeiArray.size(), 1u);
  EXPECT_EQ(third->zhuangBeiArray[0]->uid, last->zhuangBeiArray[1]->uid);
  EXPECT_EQ(Pills(*third), 8) << "the third deployment's pill";
}

}  // namespace
