// Death and respawn on the first map, as a new character meets them: it runs
// to the red skeletons (level 12, far in the south of 天荒峡谷), provokes them
// with a fireball and is killed; back at the arrival point it stands idle for
// more than 30 s and is not killed again. The skeleton that killed it stays
// hurt (a hurt monster hunts on until it has healed) but is out of its
// 40-unit chase of the arrival point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/AppTestSupport.h"
#include "tests/app/PlayScripts.h"

namespace {

using nlohmann::json;

constexpr int kDumps = 30;  // one every 2 s once the fireball has flown

class RespawnScriptTest : public GameRunTest {
 protected:
  RespawnScriptTest() : GameRunTest("respawn") {}
};

float FlatDistance(const json& p, float x, float z) {
  return std::hypot(p[0].get<float>() - x, p[2].get<float>() - z);
}

TEST_F(RespawnScriptTest, KilledFarAwayTheCharacterStandsIdleAtTheArrivalPointAndLives) {
  std::string script =
      NewCharacter(1) +
      "joystick 1 0 2.4\n"   // east to x = 12, clear of the rocks
      "joystick 0 -1 15\n"   // south to the red skeletons' reach
      "joystick 0 0\n"
      "tap Hud/ActionBar/Slots/Slot1\n"  // the fireball finds the nearest monster
      "wait 3.2\n"
      "tap Hud/ActionBar/Slots/Slot1\n";
  for (int i = 0; i < kDumps; ++i) script += "wait 2\ndump " + Path("d" + std::to_string(i) + ".json") + "\n";
  script += "quit\n";
  ASSERT_EQ(RunScene("Start", script, {"--seed", "7"}), 0);

  int death = -1, back = -1;
  for (int i = 0; i < kDumps && back < 0; ++i) {
    const json d = Read("d" + std::to_string(i) + ".json");
    ASSERT_TRUE(d.contains("player")) << i;
    const bool dead = d["player"]["isDead"];
    if (dead && death < 0) death = i;
    if (!dead && death >= 0) back = i;
  }
  ASSERT_GE(death, 0) << "the red skeletons killed the character";
  ASSERT_GE(back, 0) << "and it came back";

  const json killed = Read("d" + std::to_string(death) + ".json");
  EXPECT_GT(FlatDistance(killed["player"]["position"], 1, 1), 60) << killed["player"]["position"].dump();
  const double respawned = Read("d" + std::to_string(back) + ".json")["time"];

  int idle = 0;
  for (int i = back; i < kDumps; ++i) {
    SCOPED_TRACE("dump " + std::to_string(i));
    const json d = Read("d" + std::to_string(i) + ".json");
    const json& p = d["player"];
    EXPECT_FALSE(p["isDead"].get<bool>());
    EXPECT_LT(FlatDistance(p["position"], 1, 1), 0.1f) << p["position"].dump();
    // Each death cuts the next threshold by a third: 10000 once, no more.
    EXPECT_EQ(p["base"]["jinjieXiuwei"], 6667);
    EXPECT_EQ(p["live"]["curHp"], p["live"]["hp"]) << "nothing reached the character";
    idle = i;
  }
  const json last = Read("d" + std::to_string(idle) + ".json");
  EXPECT_GE(last["time"].get<double>() - respawned, 30.0);

  // The killer is still hurt, hence still hunting, but far from the arrival point.
  int hurt = 0;
  for (const json& c : last["creatures"]["creatures"]) {
    if (c["curHp"].get<int64_t>() >= c["hp"].get<int64_t>()) continue;
    ++hurt;
    EXPECT_EQ(c["name"], "红骷髅");
    EXPECT_GT(FlatDistance(c["position"], 1, 1), 40) << c.dump();
  }
  EXPECT_GE(hurt, 1);
}

}  // namespace
