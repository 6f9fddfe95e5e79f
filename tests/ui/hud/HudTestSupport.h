#pragma once
// Shared fixture of the HUD tests: a fresh engine with the UI, the foundation
// and the HUD installed, a 1280 x 720 screen, frames of an exact length, and
// the HUD template built from the game's assets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationModule.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/hud/HudHistory.h"
#include "world/WorldModule.h"
#include "ui/hud/HudModule.h"
#include "ui/panels/PanelsModule.h"

namespace hudtest {

class HudTest : public ::testing::Test {
 protected:
  // 1/8 s: sums of frames are exact, so "2 s" is exactly 16 frames.
  static constexpr float kFrame = 0.125f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qm-hud-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Log::SetEcho(false);
    engine::Screen::SetSize(1280, 720);
    engine::Resources::SetAssetRoot(QM_ASSET_DIR);
    engine::InstallUi();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
    qmgame::InstallHud();
    qmgame::InstallPanels();  // the HUD holds the character panel
    qmgame::HudHistory::Clear();
    // A current character, as after the character screens (without one the
    // map label would start the game's data itself).
    qmgame::GlobalData::ResetForTests();
    qmgame::GlobalData::GetInstance().playerData = std::make_shared<qmgame::PlayerData>();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Input::Reset();
    qmgame::GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  std::filesystem::path dataDir_;

  static void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }

  // The HUD as "mapUI" places it.
  static engine::GameObject* MakeHud() {
    auto t = engine::Resources::LoadTemplate("Prefabs/UI/Hud");
    if (!t) return nullptr;
    return engine::Instantiate(*t);
  }
  static engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  static T* Get(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = Child(root, path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // A tap of one finger at the centre of an element: down in one frame, up
  // in the next.
  static void TapOn(engine::GameObject* go) {
    auto r = engine::UiSystem::ScreenRect(go);
    ASSERT_TRUE(r.has_value());
    const engine::Vector2 c{r->x + r->width / 2, r->y + r->height / 2};
    engine::Input::InjectPointerDown(0, c);
    engine::Input::InjectPointerUp(0, c);
    Frames(2, 0.02f);
  }
};

}  // namespace hudtest
