// The game as a player first meets it, run headless from a fresh data folder
// with input scripts: the start screen, a new character of each race, the
// first map with its monsters, a walk with the joystick, and a later run that
// picks a saved character from its slot.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

class PlayThroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qmgame_play_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the game on `script` (a text); returns the exit code.
  int Play(const std::string& name, const std::string& script) {
    const fs::path file = dir_ / (name + ".txt");
    std::ofstream(file) << script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --headless --seed 3 --data-dir '" +
                                (dir_ / "data").string() + "' --script '" + file.string() + "' > '" +
                                (dir_ / (name + ".log")).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json Dump(const std::string& name) const {
    std::ifstream in(dir_ / (name + ".json"));
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
  }
  std::string DumpPath(const std::string& name) const { return (dir_ / (name + ".json")).string(); }

  // From the start screen into a new character of race `race` (1 to 3), a
  // few seconds on the first map, a 2 s walk ahead, then the dump.
  std::string NewCharacterScript(int race, const std::string& dump) const {
    return "wait 0.5\n"
           "tap Canvas/XieyiInfoView/Box/Accept\n"
           "wait 0.3\n"
           "tap Canvas/StartButton\n"
           "wait 0.3\n"
           "dump " + DumpPath(dump + "-slots") + "\n"
           "tap Canvas/GenPlayerButton\n"
           "wait 0.3\n"
           "tap Canvas/Race" + std::to_string(race) + "\n"
           "wait 4\n"
           "joystick 0 1 2\n"
           "wait 0.5\n"
           "dump " + DumpPath(dump) + "\n"
           "quit\n";
  }

 private:
  fs::path dir_;
};

// The texts the UI section of a dump shows, joined.
std::string UiTexts(const nlohmann::json& dump) {
  std::string all;
  for (const auto& e : dump.value("ui", nlohmann::json::array()))
    if (e.contains("text")) all += e["text"].get<std::string>() + "\n";
  return all;
}

TEST_F(PlayThroughTest, ANewCharacterOfEachRaceEntersTheFirstMapAndWalksAmongItsMonsters) {
  const char* races[] = {"人族", "灵族", "魔族"};
  for (int race = 1; race <= 3; ++race) {
    SCOPED_TRACE(races[race - 1]);
    const std::string name = "race" + std::to_string(race);
    ASSERT_EQ(Play(name, NewCharacterScript(race, name)), 0);
    const nlohmann::json slots = Dump(name + "-slots");
    ASSERT_TRUE(slots.is_object());
    EXPECT_EQ(slots["activeScene"], "SelectPlayer");
    EXPECT_NE(UiTexts(slots).find("选择角色"), std::string::npos);
    for (int earlier = 1; earlier < race; ++earlier)  // the characters made before are in their slots
      EXPECT_NE(UiTexts(slots).find(races[earlier - 1]), std::string::npos);

    const nlohmann::json d = Dump(name);
    ASSERT_TRUE(d.is_object());
    const nlohmann::json& map = d["map"];
    EXPECT_EQ(map["scene"], "mapThxg");
    EXPECT_EQ(map["mapName"], "天荒峡谷");
    EXPECT_EQ(map["loaded"], nlohmann::json::array({"mapThxg"}));
    EXPECT_EQ(map["character"]["xiuName"], races[race - 1]);
    EXPECT_EQ(map["character"]["slot"], "playerData" + std::to_string(race));
    EXPECT_EQ(map["character"]["name"], "望舒呦呦") << "the name seed 3 rolls";
    // Put at (1, 1, 1) on arrival, then walked ahead 2 s: feet on the floor,
    // 9.7 further on.
    const auto& pos = map["player"]["position"];
    EXPECT_NEAR(pos[0].get<float>(), 1, 0.05f);
    EXPECT_NEAR(pos[1].get<float>(), 0, 0.01f);
    EXPECT_NEAR(pos[2].get<float>(), 10.7f, 0.1f);
    EXPECT_TRUE(map["player"]["grounded"].get<bool>());
    // Two of each of the map's six kinds and the chief by now.
    ASSERT_EQ(map["monsters"].size(), 13u);
    // Small skeletons of level 1 and 3 near the arrival, level 10 and over
    // far in the south.
    for (const auto& m : map["monsters"]) {
      ASSERT_TRUE(m.contains("name") && m.contains("position")) << m.dump();
      const float away = std::hypot(m["position"][0].get<float>() - 1, m["position"][2].get<float>() - 1);
      if (m.value("level", 0) < 10) {
        EXPECT_EQ(m.value("name", ""), "小骷髅") << m.dump();
        EXPECT_LE(m.value("level", 0), 3) << m.dump();
        EXPECT_LT(away, 50) << m.dump();
      } else {
        EXPECT_GT(away, 50) << m.dump();
      }
    }
    // The herbs standing: each race's run draws its own rolls from seed 3.
    EXPECT_EQ(map["herbs"].get<int>(), 11 - race);
  }
}

TEST_F(PlayThroughTest, ALaterRunPicksTheSavedCharacterFromItsSlot) {
  ASSERT_EQ(Play("new", NewCharacterScript(2, "new")), 0);
  const std::string created = Dump("new")["map"]["character"]["name"];
  ASSERT_FALSE(created.empty());
  ASSERT_EQ(Play("again",
                 "wait 0.5\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "wait 0.3\n"
                 "tap Canvas/StartButton\n"
                 "wait 0.3\n"
                 "dump " + DumpPath("again-slots") + "\n"
                 "tap Canvas/PlayerDataView1\n"
                 "wait 4\n"
                 "dump " + DumpPath("again") + "\n"
                 "quit\n"),
            0);
  const std::string slots = UiTexts(Dump("again-slots"));
  EXPECT_NE(slots.find(created), std::string::npos) << slots;
  EXPECT_NE(slots.find("灵族"), std::string::npos) << slots;
  const nlohmann::json d = Dump("again");
  EXPECT_EQ(d["map"]["character"]["name"], created);
  EXPECT_EQ(d["map"]["character"]["slot"], "playerData1");
  EXPECT_EQ(d["map"]["scene"], "mapThxg");
  EXPECT_EQ(d["map"]["monsters"].size(), 7u);  // spawned in the 4 s since arrival
}

}  // namespace
