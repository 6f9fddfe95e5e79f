// One frame of a map full of creatures: N hurt monsters with their state
// lists and agents on a meshed floor around the player, who walks a circle,
// the deployed spirit beast, and 20 live skill projectiles. N = 60 is a full
// map; the larger counts show how the frame grows (goal: time grows at most
// as N^1.1 from 250 to 4000). In the measured frames no monster walks (most
// stand out of the player's sight and go back to idle every frame).
//
// Counters: "bytesPerCreature", the heap the creatures took once they had
// settled (goal: under 10 KB), and "allocsPerCreature", the heap allocations
// of a steady frame per creature (goal: under 1); "instrPerCreature", the
// instructions a frame retires per creature (steady on a loaded machine;
// only where the machine has hardware counters).
//
// Under callgrind, --collect-atstart=no counts the measured frames alone:
//   valgrind --tool=callgrind --collect-atstart=no --cache-sim=yes \
//     --LL=16777216,16,64 bench_CreatureFrameBench \
//     --benchmark_filter='Logic.*/4000$' --benchmark_min_time=0.01
//
// BM_CreatureLogicFrame is the game logic with physics and navigation but
// without the UI toolkit (the overhead names, bars, badges and numbers are
// left out of the creatures); BM_CreatureFrame adds the UI toolkit's frame
// walk over the creatures' world canvases.
#include <benchmark/benchmark.h>

#include "bench/support/HeapCounter.h"
#include "bench/support/InstructionCounter.h"

#include <memory>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "creature_ai/CreatureAiModule.h"
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "creature_ai/TaggedObjectFinder.h"
#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "world/WorldModule.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/PlayerControl.h"

namespace {

using engine::Vector3;
using qmgame::AiType;
using qmgame::CreatureMinds;

// Outlets that drop everything (no toasts or saves inside the measurement).
struct QuietOutlets : qmgame::CreatureOutlets {
  void toast(const std::string&) override {}
  void bigToast(const std::string&) override {}
  void addXiuWei(int64_t) override {}
  void save() override {}
};

// Monsters read the table's row, shared as a spawner's monsters share their
// record; the beast gets its own copy, as a save's beast list holds one.
CreatureMinds* Spawn(const std::string& name, Vector3 at, AiType type) {
  auto row = qmgame::QmGwInfoArray::GetInstance().getGwInfo(name);
  auto t = engine::Resources::LoadTemplate(row->prefabPath);
  engine::GameObject* go = engine::Instantiate(*t, at, engine::math::Identity());
  go->SetTag(type == AiType::gw ? "Gw" : "Player");
  auto* m = go->GetComponent<CreatureMinds>();
  // Each monster gets a record of its own, as the map's population spawners
  // give one (its own identity and rolls); the beast is its list entry.
  auto own = qmgame::QmDeepCopyTool::DeepClone(row);
  if (type == AiType::lingshou) {
    own->gwType = qmgame::GwType::lingshou;
  } else {
    own->initData();
  }
  m->setGwInfo(own, type);
  return m;
}

void RunFrames(benchmark::State& state, bool withUi) {
  const int count = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::Log::SetEnabled(false);
  qmgame::QmLog::openLog = false;
  engine::InstallPhysics();
  engine::InstallNavigation();
  engine::InstallAnimation();
  if (withUi) engine::InstallUi();
  qmgame::InstallFoundation();
  qmgame::InstallWorld();
  qmgame::InstallCreatureAi();
  qmgame::GlobalData::ResetForTests();
  CreatureMind::TagSearch::Invalidate();
  qmgame::CreatureOutlets::Install(std::make_shared<QuietOutlets>());

  const float size = count > 100 ? 400.0f : 160.0f;
  engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("BenchFloor");
  auto* ground = engine::Engine::Get().CreateGameObject("Ground", scene);
  ground->transform()->SetPosition({0, -0.5f, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetSize({size, 1, size});
  box->SetWalkable(true);
  engine::NavigationSystem::Get().BakeScene(*scene);

  const size_t heapBefore = benchheap::BytesInUse();
  auto* player = engine::GameObject::Create("Player");
  player->SetTag("Player");
  player->AddComponent<qmgame::TimerManager>();
  player->AddComponent<qmgame::PlayerControl>();

  const char* kinds[] = {"红骷髅", "绿蜘蛛", "狂暴赛博", "小红龙", "盗贼甲", "火地龙"};
  std::vector<CreatureMinds*> monsters;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  const float step = (size * 0.8f) / static_cast<float>(side);
  for (int i = 0; i < count; ++i) {
    const float x = -size * 0.4f + step * static_cast<float>(i % side);
    const float z = -size * 0.4f + step * static_cast<float>(i / side);
    monsters.push_back(Spawn(kinds[i % 6], {x, 0, z}, AiType::gw));
  }
  auto* beast = Spawn("小蓝龙", {2, 0, 2}, AiType::lingshou);
  qmgame::GlobalData::GetInstance().curLingshouCreatureMinds = beast;
  for (int i = 0; i < 130; ++i) engine::Engine::Get().Tick(0.02f);  // lists built (2 s), agents placed
  for (auto* m : monsters) {
    m->qmUseZbGwInfo->hp = 1 << 30;          // hurt and never dying
    m->qmUseZbGwInfo->curHp = (1 << 30) - 1;
    m->qmUseZbGwInfo->genHp = 0;
  }

  auto bolt = engine::Resources::LoadTemplate("Skill/SkillPrefab/qm-rangehuo");
  std::vector<engine::Ref<engine::GameObject>> projectiles;
  auto topUp = [&] {
    std::erase_if(projectiles, [](const auto& r) { return !r; });
    qmgame::QmGwInfo caster;
    caster.gwType = qmgame::GwType::player;
    while (projectiles.size() < 20 && bolt) {
      const float a = static_cast<float>(projectiles.size()) * 0.314f;
      const Vector3 at(std::cos(a) * size * 0.3f, 0, std::sin(a) * size * 0.3f);
      engine::GameObject* go = engine::Instantiate(*bolt, at, engine::math::Identity());
      if (auto* b = go->GetComponent<qmgame::QmBulletComponent>()) {
        b->setQmGwInfo(caster, "烈焰阵", nullptr);
        b->SetRangeTarget(at);
      }
      projectiles.emplace_back(go);
    }
  };
  topUp();
  const double heapPerCreature =
      (static_cast<double>(benchheap::BytesInUse()) - static_cast<double>(heapBefore)) / (count + 1);
  uint64_t allocations = 0, instructions = 0;
  benchperf::InstructionCounter counter;
  float t = 0;
  for (auto _ : state) {
    // The player walks a circle so the chasers keep re-planning.
    t += 0.02f;
    player->transform()->SetPosition({std::cos(t) * 10, 0, std::sin(t) * 10});
    const uint64_t a = benchheap::Allocations();
    const uint64_t i = counter.Read();
    CALLGRIND_TOGGLE_COLLECT;  // under callgrind --collect-atstart=no: the frames alone
    engine::Engine::Get().Tick(0.02f);
    CALLGRIND_TOGGLE_COLLECT;
    instructions += counter.Read() - i;
    allocations += benchheap::Allocations() - a;
    state.PauseTiming();
    topUp();
    state.ResumeTiming();
  }
  state.counters["creatures"] = static_cast<double>(count + 1);
  state.counters["bytesPerCreature"] = heapPerCreature;
  if (counter.available())
    state.counters["instrPerCreature"] =
        static_cast<double>(instructions) / static_cast<double>(state.iterations()) / (count + 1);
  state.counters["allocsPerCreature"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations()) / (count + 1);
  qmgame::CreatureOutlets::Install(nullptr);
  engine::Engine::Reset();
  engine::Log::SetEnabled(true);
  qmgame::QmLog::openLog = true;
}

void BM_CreatureLogicFrame(benchmark::State& state) { RunFrames(state, false); }
void BM_CreatureFrame(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK(BM_CreatureLogicFrame)->Arg(60)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreatureFrame)->Arg(60)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
