#pragma once
// GameRunTest: a fixture that runs the whole game in the test's own process,
// headless, on a scene and an input script, with its data in a fresh folder.
//
//   class ArenaTest : public GameRunTest { protected: ArenaTest() : GameRunTest("arena") {} };
//   ASSERT_EQ(RunScene("practiceGround", "dump " + Path("a.json") + "\nquit\n"), 0);  // Read("a.json")
//
// Each test starts from a fresh engine with every subsystem installed
// (qmgame::InstallGame), empty game state and an empty HUD history; the folder `dir_` (temp, per
// process and tag) holds the script, the dumps and the save folder "data",
// and is removed with the engine and the game state at the end of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
