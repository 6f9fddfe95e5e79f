// One headless frame of the game as a player has it on "mapThxg": the host
// scene with its HUD, the character standing at the arrival point, the map's
// creatures spawned and about, everything the game installs running (no
// window, so nothing is drawn). Goal: under 0.1 ms a frame.
//
// Counters "allocs" and "instructions": heap allocations and instructions
// retired a frame (the latter where the machine has hardware counters).
//
// BM_PlayerGroundTestThxg: the player's ground test there, as its movement
// asks it twice a frame (a sphere cast down from inside its own body).
// Goal: under 5 us.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameInstall.h"
#include "bench/support/HeapCounter.h"
#include "bench/support/InstructionCounter.h"
#include "bench/world/GameBenchStart.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "gamedata/GlobalData.h"
#include "world/player/BasicBehaviour.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace {

namespace fs = std::filesystem;
using namespace qmgame;

using qmbench::Tick;

// The game on "mapThxg" with a new character; false when the map did not arrive.
bool StartOnThxg(const fs::path& data) {
  qmbench::StartNewCharacter(data);
  GlobalData& g = GlobalData::GetInstance();
  auto arrive = [&] {
    for (int frames = 0; frames < 60; ++frames) {
      if (!BigMapStreamerMgr::GetInstance()->changing() && g.mapLoadSuccess) return true;
      Tick();
    }
    return false;
  };
  if (!arrive()) return false;
  if (BigMapStreamerMgr::GetInstance()->currentSceneName != "mapThxg") {
    BigMapStreamerMgr::GetInstance()->LoadSceneSingle("mapThxg");
    if (!arrive()) return false;
  }
  for (int i = 0; i < 180; ++i) Tick();  // spawners fill, creatures settle
  return engine::Engine::Get().scenes().GetSceneByName("mapThxg") != nullptr;
}

void BM_GameFrameThxg(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("qm-bench-frame-" + std::to_string(::getpid()));
  if (!StartOnThxg(data)) {
    state.SkipWithError("mapThxg did not arrive");
    return;
  }
  uint64_t allocations = 0, instructions = 0;
  benchperf::InstructionCounter counter;
  for (auto _ : state) {
    const uint64_t a = benchheap::Allocations();
    const uint64_t i = counter.Read();
    Tick();
    instructions += counter.Read() - i;
    allocations += benchheap::Allocations() - a;
  }
  if (counter.available())
    state.counters["instructions"] = static_cast<double>(instructions) / static_cast<double>(state.iterations());
  state.counters["allocs"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(engine::Engine::Get().objectCount());
  state.counters["monsters"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Gw").size());
  engine::Engine::Reset();
  GlobalData::ResetForTests();
  fs::remove_all(data);
}
BENCHMARK(BM_GameFrameThxg)->Unit(benchmark::kMicrosecond);

void BM_PlayerGroundTestThxg(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("qm-bench-ground-" + std::to_string(::getpid()));
  BasicBehaviour* player = StartOnThxg(data) ? engine::FindObjectOfType<BasicBehaviour>() : nullptr;
  if (!player) {
    state.SkipWithError("no player on mapThxg");
    return;
  }
  bool grounded = false;
  for (auto _ : state) grounded = player->IsGrounded();
  state.counters["grounded"] = grounded;
  engine::Engine::Reset();
  GlobalData::ResetForTests();
  fs::remove_all(data);
}
BENCHMARK(BM_PlayerGroundTestThxg)->Unit(benchmark::kMicrosecond);

}  // namespace
