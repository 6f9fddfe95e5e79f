#pragma once
// A fresh engine, game state and asset folder per test, with the scene and
// physics areas installed, so that small host and map scenes written by the
// test load as the game's own do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "gamedata/GlobalData.h"
#include "world/WorldModule.h"
#include "world/scenes/ScenesModule.h"

namespace qmgame::scenetest {

class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(true);
    engine::InstallPhysics();
    engine::InstallNavigation();
    engine::InstallUi();
    InstallFoundation();
    InstallWorld();
    InstallScenes();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            ("qm-scenes-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "assets" / "scenes");
    std::filesystem::create_directories(root_ / "assets" / "Resources");
    std::filesystem::create_directories(root_ / "data");
    // The cipher settings the character records need.
    std::filesystem::copy(std::filesystem::path(QM_ASSET_DIR) / "config", root_ / "assets" / "config",
                          std::filesystem::copy_options::recursive);
    engine::Resources::SetAssetRoot(root_ / "assets");
    engine::Application::SetPersistentDataPath(root_ / "data");
    GlobalData::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    GlobalData::ResetForTests();
    engine::Log::SetEnabled(true);
    engine::Resources::SetAssetRoot({});
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Writes assets/<relative> (a scene is "scenes/NAME.json").
  void Write(const std::string& relative, const std::string& text) {
    const auto p = root_ / "assets" / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
  }
  // Uses the game's own asset folder instead of the test's.
  static void UseGameAssets() { engine::Resources::SetAssetRoot(QM_ASSET_DIR); }

  static void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
  std::filesystem::path dataDir() const { return root_ / "data"; }

 private:
  std::filesystem::path root_;
};

}  // namespace qmgame::scenetest
