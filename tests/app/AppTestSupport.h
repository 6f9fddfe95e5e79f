#pragma once
// Two fixtures that play the whole game headless on an input script, each in
// a fresh folder `dir_` of its own (temp, per process and tag) holding the
// script, the dumps and the save folder "data", removed at the end of the test.
//
// GameRunTest runs the game in the test's own process:
//
//   class ArenaTest : public GameRunTest { protected: ArenaTest() : GameRunTest("arena") {} };
//   ASSERT_EQ(RunScene("practiceGround", "dump " + Path("a.json") + "\nquit\n"), 0);  // Read("a.json")
//
// Each test starts from a fresh engine with every subsystem installed
// (qmgame::InstallGame), empty game state and an empty HUD history; the
// engine and the game state are reset again at the end of the test.
//
// GameProcessTest runs the game executable as a child process, as a player
// starts it, from the start screen (NewCharacter is in tests/app/PlayScripts.h):
//
//   class BagTest : public GameProcessTest { protected: BagTest() : GameProcessTest("bags", 6) {} };
//   ASSERT_EQ(Play(NewCharacter(3) + "dump " + Path("a.json") + "\nquit\n"), 0) << Output();  // Read("a.json")
//
// Every run of a test uses the same data folder `dir_`/"data" (made empty
// before the test), the test's seed and a fixed frame time of 0.02 s, so the
// runs carry on from each other's saves and their values are exact. A run
// named `run` keeps its script in "run.txt" and its console output in
// "run.out". UseSaveFolder() points the game's save code in the test's own
// process at that folder, to read or alter what the runs saved; the game
// state and the save path are reset at the end of the test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameInstall.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "gamedata/GlobalData.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "ui/hud/HudHistory.h"

class GameRunTest : public ::testing::Test {
 protected:
  explicit GameRunTest(const std::string& tag)
      : dir_(std::filesystem::temp_directory_path() / ("qm-" + tag + "-" + std::to_string(::getpid()))) {}

  void SetUp() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Application::ClearQuit();
    qmgame::GlobalData::ResetForTests();
    qmgame::HudHistory::Clear();
    qmgame::InstallGame();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Application::ClearQuit();
    engine::Application::SetPersistentDataPath({});
    qmgame::GlobalData::ResetForTests();
    std::filesystem::remove_all(dir_);
  }

  // The game's command line on `scene` with `script` (written to a file in
  // `dir_`) and any `extra` options; returns the exit code. The run is seeded
  // (`--seed 1` unless `extra` gives one) and starts from a monster table
  // rolled after the seed, as in a fresh process, so its values are exact.
  int RunScene(const std::string& scene, const std::string& script, std::vector<std::string> extra = {}) {
    const auto file = dir_ / "script.txt";
    std::ofstream(file) << script;
    std::vector<std::string> args = {"qmgame", "--headless", "--scene", scene, "--data-dir",
                                     (dir_ / "data").string(), "--assets", QM_ASSET_DIR, "--script", file.string()};
    if (std::find(extra.begin(), extra.end(), "--seed") == extra.end()) args.insert(args.end(), {"--seed", "1"});
    qmgame::QmGwInfoArray::ResetForTests();
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return engine::Runner::Main(static_cast<int>(argv.size()), argv.data());
  }
  // A dump file in `dir_` (JSON null when it is missing), and its path.
  nlohmann::json Read(const std::string& name) const {
    return nlohmann::json::parse(engine::ReadWholeFile(dir_ / name).value_or("null"));
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

class GameProcessTest : public ::testing::Test {
 protected:
  GameProcessTest(const std::string& tag, int seed)
      : dir_(std::filesystem::temp_directory_path() / ("qmgame_" + tag + "_" + std::to_string(::getpid()))),
        seed_(seed) {}

  void SetUp() override {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
  }
  void TearDown() override {
    qmgame::GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir_);
  }

  // Runs the game headless on `script` (written to "`run`.txt", its output
  // going to "`run`.out"); returns its exit code, -1 when it did not exit.
  int Play(const std::string& script, const std::string& run = "play") {
    const auto file = dir_ / (run + ".txt");
    std::ofstream(file) << script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --headless --seed " +
                                std::to_string(seed_) + " --frame-time 0.02 --data-dir '" + (dir_ / "data").string() +
                                "' --script '" + file.string() + "' > '" + (dir_ / (run + ".out")).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The console output of the run `run` (empty when there is none).
  std::string Output(const std::string& run = "play") const {
    std::ifstream in(dir_ / (run + ".out"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A dump file in `dir_` (JSON null when it is missing, discarded when it
  // does not parse), and its path.
  nlohmann::json Read(const std::string& name) const {
    std::ifstream in(dir_ / name);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Points the save code of this process at the runs' data folder.
  void UseSaveFolder() const { engine::Application::SetPersistentDataPath(dir_ / "data"); }

  std::filesystem::path dir_;
  int seed_;
};
