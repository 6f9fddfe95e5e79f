// The player end to end: the game run headless on the practice ground with a
// script that casts each of the five kinds of skill at the training dummy
// and drinks a potion, read back from the state dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "gamedata/GlobalData.h"
#include "tests/app/AppTestSupport.h"

namespace {

using nlohmann::json;

class PracticeScriptTest : public GameRunTest {
 protected:
  PracticeScriptTest() : GameRunTest("practice") {}
  int Run(const std::string& script) { return RunScene("practiceGround", script); }
};

TEST_F(PracticeScriptTest, FiveKindsOfSkillAndAPotionAtTheDummy) {
  const std::string script =
      "wait 1.2\n"          // every slot cools for its first second
      "aim 640 300\n"
      "cast 1\n"            // 火球术: a bolt, 100 mana at level 1
      "wait 1.5\n"
      "cast 2\n"            // 烈焰阵: an area, 500
      "wait 1\n"
      "cast 3\n"            // 战神附体: a buff, 1000
      "wait 1\n"
      "cast 4\n"            // 红莲天火: a barrage, 300 and six bolts of 100
      "wait 3\n"
      "cast melee\n"        // the melee strike, free
      "cast 2\n"            // still cooling: refused
      "wait 2\n"
      "dump " + Path("casts.json") + "\n"
      "cast 5\n"            // 回灵露
      "wait 1\n"
      "dump " + Path("drunk.json") + "\n";
  engine::LogCapture log;
  ASSERT_EQ(Run(script), 0);
  EXPECT_TRUE(log.Contains("技能在CD中!!")) << "the second area cast is refused with a toast";
  EXPECT_TRUE(log.Contains("audio name is drink"));

  const json casts = Read("casts.json");
  const json& player = casts["player"];
  ASSERT_TRUE(player["ready"].get<bool>());
  const int mp = player["live"]["mp"];
  EXPECT_EQ(player["live"]["curMp"].get<int>(), mp - (100 + 500 + 1000 + 300 + 6 * 100));
  EXPECT_EQ(player["base"]["level"], 1);
  // Cooldowns left at the dump (about 9.7 s after the start).
  const json& cd = player["cooldowns"];
  EXPECT_EQ(cd[0]["remaining"].get<float>(), 0.0f) << "火球术 cools 3 s";
  EXPECT_NEAR(cd[1]["remaining"].get<float>(), 10 - (9.7 - 2.7), 0.1);
  EXPECT_NEAR(cd[2]["remaining"].get<float>(), 60 - (9.7 - 3.7), 0.1);
  EXPECT_NEAR(cd[3]["remaining"].get<float>(), 30 - (9.7 - 4.7), 0.1);
  // The buff still follows the player; bolts, the area and the strike are gone.
  ASSERT_EQ(player["projectiles"].size(), 1u) << player["projectiles"].dump();
  EXPECT_EQ(player["projectiles"][0]["skill"], "战神附体");
  EXPECT_EQ(player["projectiles"][0]["mode"], "follow");

  const json& dummy = casts["targets"][0];
  // The bolt, the area's pulses, the strike, and those of the barrage's bolts
  // that did not start inside the ground: ten hits. Nothing is dodged
  // (hit 100 against dodge 0) nor critical (race 2 has no critical chance):
  // the damage is the attack's share less the dummy's 100 (at least 10).
  EXPECT_EQ(dummy["hits"].get<int>(), 10);
  EXPECT_EQ(player["live"]["attack"].get<int>(), 303);
  EXPECT_EQ(dummy["curHp"].get<int>(), 97215);

  const json drunk = Read("drunk.json");
  EXPECT_EQ(drunk["player"]["potions"][1]["name"], "回灵露");
  EXPECT_EQ(drunk["player"]["potions"][1]["count"], 9);
  EXPECT_EQ(drunk["player"]["live"]["curMp"].get<int>(), std::min(mp, mp - 2500 + 1000 + mp / 10));
}

}  // namespace
