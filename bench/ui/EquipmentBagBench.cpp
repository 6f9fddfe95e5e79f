// The equipment bag with a full grid (60 pieces) and eight worn pieces:
// opening it (the fill of the grid and the worn slots, the stat text, the
// rebuild of the live record and the save that every opening makes), and one
// frame of the playing screen with it open (the UI's update and the build of
// its ImGui draw lists). Goal: each under 1 ms.
// The save flushes the file and its folder to the disk (the save store's
// durability), which on a disk takes milliseconds of waiting: the opening is
// measured with the saves on the temp folder and on /dev/shm (memory), and
// the save and the grid's fill alone, so the game's own share shows.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmZbInfoArray.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/hud/HudModule.h"
#include "world/WorldModule.h"
#include "world/player/PlayerControl.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace {

using namespace qmgame;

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

// A playing screen whose character has 60 pieces in the bag and 8 worn; its
// saves go to a fresh folder. Returns the bag panel.
struct Screen {
  explicit Screen(bool inMemory = false)
      : dir((inMemory && std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                   : std::filesystem::temp_directory_path()) /
            ("qm-bench-bag-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Log::SetEnabled(false);
    engine::Application::SetPersistentDataPath(dir);
    engine::Screen::SetSize(1280, 720);
    engine::Resources::SetAssetRoot(QM_ASSET_DIR);
    engine::InstallUi();
    InstallFoundation();
    engine::InstallRender();
    InstallWorld();
    InstallHud();
    GlobalData::ResetForTests();
    auto& g = GlobalData::GetInstance();
    g.playerData = std::make_shared<PlayerData>();
    g.currentPlayerData = "playerData1";
    auto& pd = *g.playerData;
    pd.playerInfo = std::make_shared<QmGwInfo>();
    const auto& rows = QmZbInfoArray::GetInstance().allZbList();
    for (int i = 0; i < 60; ++i) {
      auto z = QmDeepCopyTool::DeepClone(rows[static_cast<size_t>(i) % rows.size()]);
      z->initBase();
      pd.zhuangBeiArray.push_back(z);
    }
    for (const char* name : {"新手头盔", "新手甲", "新手手套", "新手鞋子", "新手剑", "九天妖王", "新手护符", "新手戒指"}) {
      auto z = QmDeepCopyTool::DeepClone(QmZbInfoArray::GetInstance().getZbInfo(name));
      z->initBase();
      pd.useZBeiArray[static_cast<size_t>(z->zbType) - 1] = z;
    }
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    engine::GameObject::Create("BigMapStreamer")->AddComponent<BigMapStreamerMgr>()->SetEnabled(false);
    auto* body = engine::GameObject::Create("Player");
    body->AddComponent<TimerManager>();
    auto* player = body->AddComponent<PlayerControl>();
    player->isInit = true;
    player->useZbplayerInfo = std::make_shared<QmGwInfo>();
    engine::Instantiate(*engine::Resources::LoadTemplate("Prefabs/UI/Hud"));
    engine::Engine::Get().Tick(1.0f / 60);
    bag = engine::FindObjectOfType<QmZBBeiBaoView>();
  }
  ~Screen() {
    engine::Engine::Reset();
    GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  QmZBBeiBaoView* bag = nullptr;
};

void BM_OpenEquipmentBagWith60Pieces(benchmark::State& state) {
  Screen s(state.range(0) == 1);
  if (!s.bag) {
    state.SkipWithError("no equipment bag in the HUD");
    return;
  }
  for (auto _ : state) {
    s.bag->Close();
    s.bag->Show();  // "OnShow": both popups closed, worn side (with its save) and grid filled
  }
}
// Arg 0: saves on the temp folder; 1: on /dev/shm.
BENCHMARK(BM_OpenEquipmentBagWith60Pieces)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEquipmentBagOpen(benchmark::State& state) {
  GuiContext gui;
  Screen s;
  if (!s.bag) {
    state.SkipWithError("no equipment bag in the HUD");
    return;
  }
  s.bag->Show();
  for (int i = 0; i < 30; ++i) engine::Engine::Get().Tick(1.0f / 60);  // past the fade
  int frame = 0;
  for (auto _ : state) {
    engine::Input::InjectPointerMove(-1, {static_cast<float>(300 + frame % 700), 400});
    ImGui::NewFrame();
    engine::Engine::Get().Tick(1.0f / 60);
    ImGui::Render();
    benchmark::DoNotOptimize(ImGui::GetDrawData());
    ++frame;
  }
}
BENCHMARK(BM_FrameWithEquipmentBagOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The opening's save alone (arg as above).
void BM_EquipmentBagSave(benchmark::State& state) {
  Screen s(state.range(0) == 1);
  for (auto _ : state) qmgame::GlobalData::GetInstance().SavePlayerData();
}
BENCHMARK(BM_EquipmentBagSave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The grid's fill alone: 60 slots and the count text.
void BM_EquipmentGridFill(benchmark::State& state) {
  Screen s;
  for (auto _ : state) s.bag->ShowZbArray();
}
BENCHMARK(BM_EquipmentGridFill)->Unit(benchmark::kMicrosecond);

}  // namespace
