// A run is repeatable: one script with one --seed and frame time, played
// twice from fresh data folders, gives the same dumps and, once deciphered,
// the same save (but for the day of the year the character last played,
// taken from the real clock). Another seed gives another run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "gamedata/strongbox/Strongbox.h"
#include "tests/app/PlayScripts.h"

namespace {

namespace fs = std::filesystem;

class SeededReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qmgame_replay_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath({});
    fs::remove_all(dir_);
  }

  // Plays the fight script as run `name` with `seed`; returns the exit code.
  int Play(const std::string& name, const std::string& seed) {
    const fs::path run = dir_ / name;
    fs::create_directories(run / "data");
    std::string script =
        NewCharacter(2) +
        "dump " + (run / "arrived.json").string() + "\n";
    script += FightRounds(6);
    script += "joystick 0.5 1 1.5\nwait 2\ndump " + (run / "fought.json").string() + "\nquit\n";
    std::ofstream(run / "play.txt") << script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --headless --seed " +
                                seed + " --frame-time 0.02 --data-dir '" + (run / "data").string() + "' --script '" +
                                (run / "play.txt").string() + "' > '" + (run / "out.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json Dump(const std::string& name, const char* file) const {
    std::ifstream in(dir_ / name / file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  std::string Output(const std::string& name) const {
    std::ifstream in(dir_ / name / "out.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every root of the run's save folder, deciphered, with the real-clock
  // field (`qmday`) of each character taken out.
  nlohmann::ordered_json Save(const std::string& name) const {
    engine::Application::SetPersistentDataPath(dir_ / name / "data");
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& file : fs::directory_iterator(dir_ / name / "data" / "Strongbox")) {
      if (file.path().extension() != ".json") continue;
      const std::string root = file.path().stem().string();
      const auto reader = qmgame::StrongboxReader::Create(root);
      for (const std::string& key : reader.GetAllKeys()) {
        nlohmann::ordered_json value = reader.ReadJson(key);
        if (value.is_object()) value.erase("qmday");
        all[root][key] = value;
      }
    }
    return all;
  }

 private:
  fs::path dir_;
};

TEST_F(SeededReplayTest, OneSeedGivesTheSameRunTwiceAndAnotherSeedAnotherRun) {
  for (const char* run : {"first", "again", "other"}) {
    ASSERT_EQ(Play(run, std::string(run) == "other" ? "8" : "7"), 0) << Output(run);
  }
  for (const char* file : {"arrived.json", "fought.json"}) {
    const nlohmann::json first = Dump("first", file);
    ASSERT_TRUE(first.is_object()) << file << Output("first");
    EXPECT_EQ(first, Dump("again", file)) << file;
    EXPECT_NE(first, Dump("other", file)) << file;
  }
  const nlohmann::ordered_json save = Save("first");
  ASSERT_TRUE(save.contains("savePlayer")) << save.dump();
  EXPECT_TRUE(save["savePlayer"].contains("playerData1")) << save.dump();
  EXPECT_EQ(save, Save("again")) << "the deciphered saves of one seed";
  EXPECT_NE(save, Save("other"));
  // The fight happened: the seed replays fights, not only the character.
  EXPECT_GT(Dump("first", "fought.json")["creatures"]["character"]["lingshi"].get<int64_t>(),
            Dump("first", "arrived.json")["creatures"]["character"]["lingshi"].get<int64_t>());
}

}  // namespace
