// The creatures end to end: the game run headless on our creature ground (the
// player, one skeleton from a spawner, a meshed floor) with a script that
// kills the skeleton with melee strikes and skills; the dump shows the
// creature gone and the reward in the character, and the save holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "tests/app/AppTestSupport.h"

namespace {

using nlohmann::json;

class CreatureScriptTest : public GameRunTest {
 protected:
  CreatureScriptTest() : GameRunTest("creatures") {}
  int Run(const std::string& script) { return RunScene("creatureGround", script); }
};

TEST_F(CreatureScriptTest, TheSkeletonKilledWithMeleeAndSkillsPaysIntoTheCharacterAndTheSave) {
  ASSERT_EQ(Run("wait 3\n"  // the skeleton is spawned and its list built
                "dump " + Path("before.json") + "\n"
                "aim 640 300\n"
                "cast melee\n"
                "wait 0.8\n"
                "cast melee\n"
                "wait 0.8\n"
                "cast melee\n"
                "wait 0.8\n"
                "dump " + Path("hit.json") + "\n"
                "cast 2\n"  // 烈焰阵 under it, a pulse a second
                "wait 1\n"
                "cast 1\n"  // 火球术
                "wait 1\n"
                "cast 4\n"  // 红莲天火: six bolts
                "wait 3\n"
                "cast melee\n"
                "wait 0.8\n"
                "cast melee\n"
                "wait 4\n"
                "dump " + Path("after.json") + "\n"
                "quit\n"),
            0);

  const json before = Read("before.json");
  ASSERT_TRUE(before.is_object());
  const json& c0 = before["creatures"];
  ASSERT_EQ(c0["creatures"].size(), 1u) << c0.dump();
  const json& skeleton = c0["creatures"][0];
  EXPECT_EQ(skeleton["name"], "小骷髅");
  EXPECT_TRUE(skeleton["active"].get<bool>());
  EXPECT_EQ(skeleton["state"], "IdleState");  // unhurt: passive
  EXPECT_EQ(skeleton["curHp"], skeleton["hp"]);
  const int lingshi0 = c0["character"]["lingshi"];
  const int64_t xiuwei0 = c0["character"]["curXiuwei"];
  const int level = skeleton["level"];
  EXPECT_EQ(level, 1);

  const json hit = Read("hit.json")["creatures"];
  ASSERT_EQ(hit["creatures"].size(), 1u) << hit.dump();
  EXPECT_EQ(hit["curAttack"], "小骷髅");
  EXPECT_EQ(hit["creatures"][0]["curHp"].get<int>(), 1772) << "three blows of seed 1";

  const json after = Read("after.json")["creatures"];
  EXPECT_TRUE(after["creatures"].empty()) << after.dump();
  EXPECT_EQ(after["character"]["lingshi"].get<int>(), lingshi0 + 10 * level);
  EXPECT_EQ(after["character"]["curXiuwei"].get<int64_t>(), xiuwei0 + 800);  // a level-1 skeleton's cultivation

  // The save file holds the reward.
  qmgame::GlobalData::ResetForTests();
  engine::Application::SetPersistentDataPath(dir_ / "data");
  qmgame::GlobalData& g = qmgame::GlobalData::GetInstance();
  g.GameDataInit();
  ASSERT_TRUE(g.playerData1);
  EXPECT_EQ(g.playerData1->getLinShi(), lingshi0 + 10 * level);
  EXPECT_EQ(g.playerData1->playerInfo->curXiuwei, after["character"]["curXiuwei"].get<int64_t>());
}

}  // namespace
