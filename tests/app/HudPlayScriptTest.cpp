// The playing screen end to end, as a player gets there: the start screen, a
// new character, the first map, the action bar's fireball at the beginners'
// skeleton ahead and the melee button until it dies, read back from the state
// dump's "hud" section.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/PlayScripts.h"

namespace {

namespace fs = std::filesystem;

class HudPlayScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("qmgame_hud_play_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game headless with `script`; returns its exit code.
  int Play(const std::string& script) {
    const fs::path file = dir / "play.txt";
    std::ofstream(file) << script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --headless --seed 3 --data-dir '" +
                                (dir / "data").string() + "' --script '" + file.string() + "' > '" +
                                (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json Dump(const char* name) {
    std::ifstream in(dir / name);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  std::string Output() {
    std::ifstream in(dir / "out.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir;
};

TEST_F(HudPlayScriptTest, NewCharacterCastsAtAMonsterFightsItToDeathAndSeesTheToastsPanelsAndNumbers) {
  const std::string d = dir.string();
  const int code = Play(
      NewCharacter(1) +
      "dump " + d + "/arrived.json\n"
      "tap Hud/ActionBar/Slots/Slot1\n"
      "wait 0.5\n"
      "tap Hud/ActionBar/Slots/Slot1\n"
      "tap Hud/Attack\n"
      "dump " + d + "/cast.json\n"
      "wait 2.5\n"
      "dump " + d + "/played.json\n"
      "wait 0.3\n" +
      FightRounds(8) +
      "dump " + d + "/fought.json\n");
  ASSERT_EQ(code, 0) << Output();

  const nlohmann::json arrived = Dump("arrived.json");
  ASSERT_TRUE(arrived.contains("hud")) << Output();
  EXPECT_EQ(arrived["activeScene"], "mapUI");
  const auto& player = arrived["hud"]["player"];
  EXPECT_EQ(player["state"], "Shown");
  EXPECT_EQ(player["name"], "望舒呦呦") << "the name seed 3 rolls";
  EXPECT_EQ(player["hp"], "1050/1050");
  EXPECT_NE(std::string(arrived["hud"]["player"]["mp"]).find('/'), std::string::npos);
  EXPECT_EQ(arrived["hud"]["actionBar"][0]["name"], "火球术") << "a new character's bar";
  EXPECT_EQ(arrived["hud"]["actionBar"][1]["name"], "地黄丸");
  const std::string label = arrived["hud"]["mapLabel"];
  EXPECT_NE(label.find(" X："), std::string::npos) << label;
  EXPECT_NE(label.find(" Y："), std::string::npos) << label;

  const nlohmann::json cast = Dump("cast.json");
  ASSERT_TRUE(cast.contains("hud")) << Output();
  EXPECT_TRUE(cast["hud"]["actionBar"][0]["cooling"]) << "the cast started 火球术's cooldown";

  const nlohmann::json played = Dump("played.json");
  ASSERT_TRUE(played.contains("hud")) << Output();
  const auto& hud = played["hud"];
  bool coolToast = false;
  for (const auto& t : hud["toasts"]) coolToast |= t["text"] == "技能在CD中!!";
  EXPECT_TRUE(coolToast) << hud["toasts"].dump();
  EXPECT_FALSE(hud["numbers"].empty()) << "the player's regeneration rose over its head";
  // The blow hit the beginners' skeleton ahead: its panel opened and its
  // numbers rose (the fireball flies past the skeletons where they stand now).
  EXPECT_EQ(hud["target"]["state"], "Shown") << hud["target"].dump();
  EXPECT_EQ(hud["target"]["name"], "小骷髅");
  EXPECT_EQ(hud["target"]["hp"], "1393/2020") << "one blow of 627";
  bool onMonster = false;
  for (const auto& n : hud["numbers"]) onMonster |= n["on"] != "Player";
  EXPECT_TRUE(onMonster) << hud["numbers"].dump();

  // Eight rounds kill three of the beginners' skeletons (the first and two of
  // those that come after the character); each paid its 10 stones and 800
  // cultivation, and the character stands.
  const nlohmann::json fought = Dump("fought.json");
  ASSERT_TRUE(fought.contains("hud")) << Output();
  const auto& before = arrived["creatures"]["character"];
  const auto& after = fought["creatures"]["character"];
  EXPECT_EQ(after["lingshi"].get<int64_t>(), before["lingshi"].get<int64_t>() + 3 * 10) << after.dump();
  EXPECT_EQ(after["curXiuwei"].get<int64_t>(), before["curXiuwei"].get<int64_t>() + 3 * 800) << after.dump();
  EXPECT_FALSE(fought["player"]["isDead"].get<bool>());
  EXPECT_EQ(fought["hud"]["player"]["hp"], "920/1050");
  int stoneToasts = 0;
  for (const auto& t : fought["hud"]["toasts"]) stoneToasts += t["text"] == "获得灵石10";
  EXPECT_EQ(stoneToasts, 3) << fought["hud"]["toasts"].dump();
  EXPECT_EQ(after["equipment"], 2) << "one skeleton dropped a 新手剑";
  // The numbers over the skeletons: the blows, plain and lowered.
  std::vector<std::string> blows;
  for (const auto& n : fought["hud"]["numbers"])
    if (n["on"] != "Player") blows.push_back(n["text"]);
  const std::vector<std::string> expected = {"-627", "-627", "-379", "-627", "-631", "-383", "-631",
                                             "-383", "-631", "-640", "-392", "-640", "-392", "-639"};
  EXPECT_EQ(blows, expected) << fought["hud"]["numbers"].dump();
}

}  // namespace
