// The bags end to end, as a player gets there: a new character of race 3 on
// the first map opens 背包 from the right-hand menu, wears the starter sword,
// sells the other sword through the confirm dialog (OK tapped twice), takes
// the sword off again, asks the forge (no cold iron yet), then puts a skill
// on the action bar from 技能; the dump's "bags" and "hud" sections and the
// decoded save show every change.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "tests/app/AppTestSupport.h"

namespace {

// Drives one child-process run of the game from a single tap script, then checks it in two
// independent ways. Play returns only after the game has exited, so the dumps are snapshots
// written along the way and are compared afterwards in script order. Saved then decodes the
// character from the same data folder inside the test's process, which shows that the changes
// reached the disk and not just the screen.
class BagScriptTest : public GameProcessTest {
 protected:
  BagScriptTest() : GameProcessTest("bags", 6) {}
  std::shared_ptr<qmgame::PlayerData> Saved() const {
    // The save path must be set before the reader is created, because this process does not
    // otherwise point at the run's data folder; TearDown clears it again.
    UseSaveFolder();
    return qmgame::StrongboxReader::Create("savePlayer").Read<qmgame::PlayerData>("playerData1");
  }
};

TEST_F(BagScriptTest, ANewCharacterWearsSellsTakesOffAsksTheForgeAndPutsASkillOnTheBar) {
  // Slot1 is tapped for different pieces because the grid closes up: once the starter sword is
  // worn, the second sword moves into the first slot, and after the sale and the taking off the
  // starter sword is back there for the forge. The last tap on Btn1 reopens the bag so that the
  // skill placement is saved before quitting.
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "tap Canvas/StartButton\n"
                 "wait 0.3\n"
                 "tap Canvas/GenPlayerButton\n"
                 "wait 0.3\n"
                 "tap Canvas/Race3\n"
                 "wait 4\n"
                 "tap Hud/RightMenu/Btn1\n"
                 "wait 0.3\n"
                 "dump " + Path("opened.json") + "\n"
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"
                 "tap Hud/ZBBeiBao/ZBInfo/Use\n"
                 "wait 0.3\n"
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"
                 "tap Hud/ZBBeiBao/ZBInfo/Sale\n"
                 "wait 0.3\n"
                 "dump " + Path("asked.json") + "\n"
                 "tap Hud/DlgInfoBox/Ok\n"
                 "tap Hud/DlgInfoBox/Ok\n"
                 "wait 0.3\n"
                 "dump " + Path("sold.json") + "\n"
                 "tap Hud/ZBBeiBao/Worn/Wq\n"
                 "tap Hud/ZBBeiBao/UseZBInfo/TakeOff\n"
                 "wait 0.3\n"
                 "tap Hud/ZBBeiBao/Slots/Slot1\n"
                 "tap Hud/ZBBeiBao/ZBInfo/Forge\n"
                 "wait 0.3\n"
                 "tap Hud/ZBDuanZao/Forge\n"
                 "wait 0.3\n"
                 "dump " + Path("forge.json") + "\n"
                 "tap Hud/ZBDuanZao/Cancel\n"
                 "tap Hud/ZBBeiBao/Close\n"
                 "wait 0.3\n"
                 "tap Hud/RightMenu/Btn2\n"
                 "wait 0.3\n"
                 "tap Hud/SkillBao/Slots/Slot2\n"
                 "wait 0.3\n"
                 "tap Hud/ActionInfo/Pos4\n"
                 "wait 0.3\n"
                 "dump " + Path("skills.json") + "\n"
                 "tap Hud/ActionInfo/Close\n"
                 "tap Hud/SkillBao/Close\n"
                 "wait 0.3\n"
                 "tap Hud/RightMenu/Btn1\n"
                 "wait 0.3\n"
                 "quit\n"),
            0)
      << Output();

  const auto opened = Read("opened.json")["bags"]["equipment"];
  EXPECT_EQ(opened["state"], "Shown");
  EXPECT_EQ(opened["grid"][0], "新手剑");
  EXPECT_EQ(opened["grid"][1], "血灵剑");
  EXPECT_EQ(opened["grid"][2], "");
  EXPECT_EQ(opened["count"], "2/60");

  // Taken while the dialog waits for an answer, so the sword on sale is still in the grid.
  const auto asked = Read("asked.json");
  EXPECT_EQ(asked["bags"]["equipment"]["worn"][4], "新手剑");
  EXPECT_EQ(asked["bags"]["equipment"]["grid"][0], "血灵剑");
  EXPECT_EQ(asked["hud"]["dialog"]["title"], "出售装备");
  EXPECT_EQ(asked["hud"]["dialog"]["text"], "确认出售血灵剑\n\n获得1000灵石");

  const auto sold = Read("sold.json")["bags"]["equipment"];
  EXPECT_EQ(sold["grid"][0], "");
  // The worn sword does not count towards the 60 places, so the bag reads 0 although the character
  // still owns one.
  EXPECT_EQ(sold["count"], "0/60");

  // Dumped after the forge was pressed: 1001 stones cover the cost of 1000, but 0 cold iron is
  // short of 1, and the unchanged stones show that the refusal took nothing.
  const auto forge = Read("forge.json")["bags"];
  EXPECT_EQ(forge["equipment"]["worn"][4], "") << "taken off";
  EXPECT_EQ(forge["equipment"]["grid"][0], "新手剑");
  EXPECT_EQ(forge["forge"]["state"], "Shown");
  EXPECT_EQ(forge["forge"]["cost"], "消耗1000灵石1寒铁");
  EXPECT_EQ(forge["forge"]["lingshi"], "1001灵石") << "1 to start with and 1000 for the sword, paid once";
  EXPECT_EQ(forge["forge"]["hantie"], "0寒铁");
  EXPECT_EQ(forge["forge"]["msg"], "寒铁不足");

  const auto skills = Read("skills.json");
  // Widget names count from 1 and the dumped arrays from 0, so Slot2 is index 1 and Pos4 is index
  // 3.
  EXPECT_EQ(skills["bags"]["skill"]["slots"][1], "灵气波");
  EXPECT_EQ(skills["hud"]["actionBar"][3]["name"], "灵气波");

  auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->getLinShi(), 1001);
  ASSERT_EQ(saved->zhuangBeiArray.size(), 1u);
  EXPECT_EQ(saved->zhuangBeiArray[0]->name, "新手剑");
  // The refused forging left the level alone.
  EXPECT_EQ(saved->zhuangBeiArray[0]->level, 0);
  // Taking off moves the piece: it may not stay in a worn slot while it is also in the bag.
  for (const auto& worn : saved->useZBeiArray) EXPECT_EQ(worn, nullptr);
  EXPECT_EQ(saved->useActionArray[3], "灵气波") << "taken along by the next opening's save";
}

}  // namespace
