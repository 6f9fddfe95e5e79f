#pragma once
// Shared by the creature tests: a fresh engine per case with the creature
// components installed, a flat meshed floor, a player stand-in, monsters and
// beasts made from their templates, and outlets that record what the
// creatures said.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "creature_ai/CreatureAiModule.h"
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "creature_ai/TaggedObjectFinder.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "foundation/TimerManager.h"
#include "ui/hud/HudModule.h"
#include "world/WorldModule.h"
#include "world/player/PlayerControl.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmGwInfoArray.h"

namespace creaturetest {

using engine::Vector3;
using qmgame::AiType;
using qmgame::CreatureMinds;
using qmgame::QmGwInfo;

// Everything a creature tells the rest of the game, kept for the test.
struct RecordingOutlets : qmgame::CreatureOutlets {
  std::vector<std::string> toasts, bigToasts;
  std::vector<int64_t> xiuwei;
  int saves = 0, arenaWins = 0, rankUps = 0;
  std::string scene = "mapThxg";
  void toast(const std::string& t) override { toasts.push_back(t); }
  void bigToast(const std::string& t) override { bigToasts.push_back(t); }
  void addXiuWei(int64_t a) override { xiuwei.push_back(a); }
  void playerRankedUp() override { ++rankUps; }
  void arenaWon() override { ++arenaWins; }
  void save() override { ++saves; }
  std::string currentSceneName() override { return scene; }
};

class CreatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallPhysics();
    engine::InstallNavigation();
    engine::InstallAnimation();
    engine::InstallUi();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
    qmgame::InstallCreatureAi();
    qmgame::InstallHud();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qm_creatures_" + std::to_string(::getpid()) + "_" + std::to_string(++counter_));
    engine::Application::SetPersistentDataPath(dataDir_);
    qmgame::GlobalData::ResetForTests();
    CreatureMind::TagSearch::Invalidate();
    outlets = std::make_shared<RecordingOutlets>();
    qmgame::CreatureOutlets::Install(outlets);
  }
  void TearDown() override {
    qmgame::CreatureOutlets::Install(nullptr);
    qmgame::GlobalData::ResetForTests();
    engine::Engine::Reset();
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }
  static void Seconds(float s) { Frames(static_cast<int>(s / 0.02f + 0.5f)); }

  // A walkable floor of size x size with its top at y = 0, baked.
  static engine::Scene* Floor(float size = 120) {
    engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("CreatureFloor");
    auto* ground = engine::Engine::Get().CreateGameObject("Ground", scene);
    ground->transform()->SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({size, 1, size});
    box->SetWalkable(true);
    EXPECT_TRUE(engine::NavigationSystem::Get().BakeScene(*scene));
    return scene;
  }

  // A stand-in for the player: an object tagged "Player" (with a player
  // controller that stays uninitialised while no map has loaded when
  // `controller`).
  static engine::GameObject* Player(Vector3 at, bool controller = true) {
    auto* go = engine::GameObject::Create("Player");
    go->SetTag("Player");
    go->transform()->SetPosition(at);
    if (controller) go->AddComponent<qmgame::TimerManager>(), go->AddComponent<qmgame::PlayerControl>();
    return go;
  }

  // The current character (slot 1 of a fresh state).
  static std::shared_ptr<qmgame::PlayerData> Character() {
    auto pd = std::make_shared<qmgame::PlayerData>();
    pd->InitData(1);
    qmgame::GlobalData::GetInstance().playerData = pd;
    return pd;
  }

  static std::shared_ptr<QmGwInfo> Row(const std::string& name) {
    auto row = qmgame::QmGwInfoArray::GetInstance().getGwInfo(name);
    EXPECT_TRUE(row) << name;
    return qmgame::QmDeepCopyTool::DeepClone(row);
  }

  // A creature from its template at `at`, bound to `record`.
  static CreatureMinds* Spawn(std::shared_ptr<QmGwInfo> record, Vector3 at, AiType type = AiType::gw) {
    auto t = engine::Resources::LoadTemplate(record->prefabPath);
    EXPECT_TRUE(t) << record->prefabPath;
    if (!t) return nullptr;
    if (type == AiType::lingshou) record->gwType = qmgame::GwType::lingshou;  // as a stored beast is
    engine::GameObject* go = engine::Instantiate(*t, at, engine::math::Identity());
    go->SetTag(type == AiType::gw ? "Gw" : "Player");
    auto* minds = go->GetComponent<CreatureMinds>();
    EXPECT_TRUE(minds);
    minds->setGwInfo(std::move(record), type);
    return minds;
  }

  static std::string StateName(const CreatureMinds& m) {
    return m.currentState ? m.currentState->GetDisplayName() : std::string("none");
  }

  std::shared_ptr<RecordingOutlets> outlets;
  std::filesystem::path dataDir_;
  static inline int counter_ = 0;
};

}  // namespace creaturetest
