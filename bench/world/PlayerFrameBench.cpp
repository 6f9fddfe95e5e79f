// The player's game logic in one frame: the player over a map with 50 live
// projectiles (straight, homing, areas pulsing, buffs) and ten targets. The
// physics module is not installed, so its step is not measured, and the
// map's spawners are off (the creatures have a benchmark of their own).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmSkillInfoArray.h"
#include "world/WorldModule.h"
#include "world/combat/QmBulletComponent.h"
#include "world/combat/TrainingDummy.h"
#include "world/player/PlayerControl.h"

namespace {

using engine::Vector3;

qmgame::QmBulletComponent* Launch(const char* skill, Vector3 at) {
  const auto row = qmgame::QmSkillInfoArray::GetInstance().getSkillInfo(skill);
  const auto tpl = qmgame::ResourceMgr::GetInstance().LoadRes(row->prefabPath);
  auto* go = engine::Instantiate(*tpl, at, engine::Quaternion(1, 0, 0, 0));
  auto* b = go->GetComponent<qmgame::QmBulletComponent>();
  b->m_AutoDestruct = false;  // they stay for the whole measurement
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>();
  b->setQmGwInfo(*player->useZbplayerInfo, skill, nullptr);
  return b;
}

void BM_PlayerFrameWith50Projectiles(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
  qmgame::QmLog::openLog = false;
  engine::Resources::SetAssetRoot(QM_ASSET_DIR);
  engine::InstallAnimation();
  qmgame::InstallFoundation();
  qmgame::InstallWorld();
  qmgame::GlobalData::ResetForTests();
  auto& game = qmgame::GlobalData::GetInstance();
  auto pd = std::make_shared<qmgame::PlayerData>();
  pd->InitData(1);
  game.playerData = pd;
  game.mapLoadSuccess = true;

  engine::Engine::Get().scenes().LoadScene("mapThxg");
  engine::Engine::Get().Tick(0.02f);
  // The map's ground, walls, water and zones stay; its spawners are the
  // creatures' cost, not the player's, and are switched off.
  if (auto* spawners = engine::GameObject::Find("Spawners")) spawners->SetActive(false);
  auto tpl = qmgame::ResourceMgr::GetInstance().LoadRes("Prefabs/Player/Player");
  engine::Instantiate(*tpl, Vector3(1, 1, 1), engine::Quaternion(1, 0, 0, 0));
  std::vector<engine::Transform*> targets;
  for (int i = 0; i < 10; ++i) {
    auto* dummy = engine::GameObject::Create("Dummy");
    dummy->SetTag("Gw");
    dummy->transform()->SetPosition({static_cast<float>(i * 3 - 15), 1, 12});
    dummy->AddComponent<qmgame::TrainingDummy>();
    targets.push_back(dummy->transform());
  }
  for (int i = 0; i < 10; ++i) engine::Engine::Get().Tick(0.02f);  // the player initialises

  qmgame::QmBulletComponent* first = nullptr;
  for (int i = 0; i < 20; ++i) {
    auto* b = Launch("火球术", {1, 1.5f, 1.5f});
    b->SetTarget({1, 1.5f, 1.5f}, {1e6f, 1.5f, 1e6f});
    if (!first) first = b;
  }
  for (int i = 0; i < 20; ++i) Launch("寒冰弹", {1, 1.5f, 1.5f})->SetFollowTarget(targets[static_cast<size_t>(i % 10)]);
  for (int i = 0; i < 6; ++i) Launch("烈焰阵", {static_cast<float>(i * 4 - 12), 1, 10})->SetRangeTarget({static_cast<float>(i * 4 - 12), 1, 10});
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>();
  for (int i = 0; i < 4; ++i) Launch("战神附体", {1, 1, 1})->SetBuffer(player->transform());

  const size_t before = engine::Engine::Get().AllObjects().size();
  for (auto _ : state) engine::Engine::Get().Tick(0.02f);
  state.counters["objects"] = static_cast<double>(before);
  // How far the first straight bolt flew: the projectiles did move.
  state.counters["flown"] = static_cast<double>(first->transform()->position().z);
  state.counters["projectiles"] = static_cast<double>(engine::FindObjectsOfType<qmgame::QmBulletComponent>().size());
  engine::Engine::Reset();
  qmgame::QmLog::openLog = true;
}
BENCHMARK(BM_PlayerFrameWith50Projectiles)->Unit(benchmark::kMicrosecond);

}  // namespace
