// One frame of the playing screen's HUD: the UI's update (layout, pointer
// routing, fades and tweens, the HUD views' own updates: cooldowns, the map
// label, the frame-rate label) and the build of its ImGui draw lists, with a
// character on the bar, toasts and floating numbers running. Goal: under
// 0.5 ms a frame.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "gamedata/tables/QmYpInfoArray.h"
#include "ui/hud/HudModule.h"
#include "ui/panels/PanelsModule.h"
#include "ui/hud/QmMessageTip.h"
#include "ui/hud/QmShowDamage.h"
#include "world/WorldModule.h"
#include "world/player/PlayerControl.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace {

using namespace qmgame;

// An ImGui context with the game's Chinese font, as the window has it.
struct GuiContext {
  GuiContext() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280, 720);
    std::string error;
    if (auto font = engine::Gui::FindFont(&error))
      io.Fonts->AddFontFromFileTTF(font->c_str(), engine::Gui::kFontSize, nullptr,
                                   io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    else
      io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~GuiContext() { ImGui::DestroyContext(); }
};

void BuildPlayingScreen() {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::Log::SetEnabled(false);
  engine::Screen::SetSize(1280, 720);
  engine::Resources::SetAssetRoot(QM_ASSET_DIR);
  engine::InstallUi();
  InstallFoundation();
  engine::InstallRender();
  InstallWorld();
  InstallHud();
  InstallPanels();  // the HUD holds the character panel
  GlobalData::ResetForTests();
  auto& g = GlobalData::GetInstance();
  g.playerData = std::make_shared<PlayerData>();
  auto& pd = *g.playerData;
  for (int id : {101, 201, 301})
    pd.skillArray.push_back(QmDeepCopyTool::DeepClone(QmSkillInfoArray::GetInstance().getSkillInfoById(id)));
  pd.yaopingArray.push_back(QmDeepCopyTool::DeepClone(QmYpInfoArray::GetInstance().getYpInfo("地黄丸")));
  pd.useActionArray = {"火球术", "烈焰阵", "战神附体", "地黄丸", "", ""};

  // The host scene's camera and map loader (without its first load).
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({1, 4, -6});
  engine::GameObject::Create("BigMapStreamer")->AddComponent<BigMapStreamerMgr>()->SetEnabled(false);
  auto* body = engine::GameObject::Create("Player");
  body->AddComponent<TimerManager>();
  auto* player = body->AddComponent<PlayerControl>();
  player->isInit = true;
  player->useZbplayerInfo = std::make_shared<QmGwInfo>();
  auto hud = engine::Resources::LoadTemplate("Prefabs/UI/Hud");
  engine::Instantiate(*hud);
  auto numbers = engine::Resources::LoadTemplate("Prefabs/UI/ShowDamage");
  engine::Instantiate(*numbers, body->transform());
  body->transform()->SetPosition({1, 1, 1});
  engine::Engine::Get().Tick(1.0f / 60);
}

void BM_HudFrame(benchmark::State& state) {
  GuiContext gui;
  BuildPlayingScreen();
  auto* tip = engine::FindObjectOfType<QmMessageTip>();
  auto* numbers = engine::FindObjectOfType<QmShowDamage>();
  int frame = 0;
  for (auto _ : state) {
    // Something to show every few frames, as in a fight.
    if (frame % 30 == 0 && tip) tip->Show("灵力不足!!");
    if (frame % 10 == 0 && numbers) numbers->ShowHpTextDamage(frame);
    engine::Input::InjectPointerMove(-1, {static_cast<float>(frame % 1280), 100});
    ImGui::NewFrame();
    engine::Engine::Get().Tick(1.0f / 60);
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
    ++frame;
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

// The same frame without a GUI frame open: the update alone.
void BM_HudUpdateOnly(benchmark::State& state) {
  BuildPlayingScreen();
  int frame = 0;
  for (auto _ : state) {
    engine::Input::InjectPointerMove(-1, {static_cast<float>(frame % 1280), 100});
    engine::Engine::Get().Tick(1.0f / 60);
    ++frame;
  }
  engine::Engine::Reset();
}
BENCHMARK(BM_HudUpdateOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
