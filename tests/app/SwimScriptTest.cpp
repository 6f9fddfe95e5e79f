// A swim in the first map's basin, as a new character takes it: around the
// rocks to the basin's southern shore, down the slope into the deep water,
// where it floats at the swimming height (not on the bottom at -4), then
// back up the shore onto dry ground.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/AppTestSupport.h"
#include "tests/app/PlayScripts.h"

namespace {

using nlohmann::json;

class SwimScriptTest : public GameRunTest {
 protected:
  SwimScriptTest() : GameRunTest("swim") {}
};

TEST_F(SwimScriptTest, TheBasinIsSwumAtTheSwimmingHeightAndLeftUpTheShore) {
  const std::string script =
      NewCharacter(1) +
      "joystick 1 0 4.1\n"  // east, then north and east around the rocks
      "joystick 0 1 5\n"
      "joystick 1 0 4.3\n"
      "dump " + Path("shore.json") + "\n"
      "joystick 0 1 2.5\n"  // down the shore into the basin
      "joystick 0 0\n"
      "wait 1\n"
      "dump " + Path("afloat.json") + "\n"
      "joystick 0 -1 4\n"   // back the way it came
      "joystick 0 0\n"
      "wait 1\n"
      "dump " + Path("out.json") + "\n"
      "quit\n";
  ASSERT_EQ(RunScene("Start", script, {"--seed", "3"}), 0);

  const json shore = Read("shore.json")["map"]["player"];
  ASSERT_TRUE(shore.is_object());
  EXPECT_LT(shore["position"][2].get<float>(), 30) << "south of the basin: " << shore.dump();
  EXPECT_FALSE(shore["swimming"].get<bool>());

  // In the middle of the basin, whose bottom is at -4: afloat.
  const json afloat = Read("afloat.json")["map"]["player"];
  const json& p = afloat["position"];
  EXPECT_GT(p[0].get<float>(), 31);
  EXPECT_LT(p[0].get<float>(), 49);
  EXPECT_GT(p[2].get<float>(), 38) << "beyond the shore's foot";
  EXPECT_NEAR(p[1].get<float>(), -1.75f, 1e-3f) << afloat.dump();
  EXPECT_TRUE(afloat["swimming"].get<bool>());
  EXPECT_FALSE(afloat["grounded"].get<bool>());

  const json out = Read("out.json")["map"]["player"];
  EXPECT_LT(out["position"][2].get<float>(), 30) << out.dump();
  EXPECT_NEAR(out["position"][1].get<float>(), 0, 0.05f);
  EXPECT_FALSE(out["swimming"].get<bool>());
  EXPECT_TRUE(out["grounded"].get<bool>());
}

}  // namespace
