#pragma once
// Shared fixture of the panel tests: a fresh engine with the UI, the
// foundation, the HUD and the panels installed, a 1280 x 720 screen, a fresh
// data folder, frames of an exact length, and templates built from the
// game's assets. The graphics switches and the quality level are put back
// after each test (they belong to the process).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiSystem.h"
#include "foundation/FoundationModule.h"
#include "gamedata/GlobalData.h"
#include "ui/hud/HudModule.h"
#include "ui/panels/PanelsModule.h"
#include "world/WorldModule.h"

namespace panelstest {

class PanelTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qm-panels-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::PlayerPrefs::Reload();
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::Log::SetEcho(false);
    engine::Screen::SetSize(1280, 720);
    engine::Resources::SetAssetRoot(QM_ASSET_DIR);
    engine::InstallAudio();
    engine::InstallUi();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
    qmgame::InstallHud();
    qmgame::InstallPanels();
    engine::AudioMixer::ClearCache();
    quality_ = engine::QualitySettings::GetQualityLevel();
    qmgame::GlobalData::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Input::Reset();
    engine::AudioMixer::ClearCache();
    engine::GraphicsSettings::Reset();
    engine::RenderSettings::Reset();
    engine::QualitySettings::SetQualityLevel(quality_);
    qmgame::GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    engine::PlayerPrefs::Reload();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  static void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
  static engine::GameObject* Make(const std::string& templatePath) {
    auto t = engine::Resources::LoadTemplate(templatePath);
    return t ? engine::Instantiate(*t) : nullptr;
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
  // A tap at the centre of an element: down in one frame, up in the next.
  static void TapOn(engine::GameObject* go) {
    auto r = engine::UiSystem::ScreenRect(go);
    ASSERT_TRUE(r.has_value());
    const engine::Vector2 c{r->x + r->width / 2, r->y + r->height / 2};
    engine::Input::InjectPointerDown(0, c);
    engine::Input::InjectPointerUp(0, c);
    Frames(2, 0.02f);
  }
  static float Decibels(const char* parameter) {
    float db = 999;
    auto mixer = engine::AudioMixer::Load("QmAudioMixer");
    if (mixer) mixer->GetFloat(parameter, db);
    return db;
  }

  std::filesystem::path dataDir_;
  int quality_ = 3;
};

}  // namespace panelstest
