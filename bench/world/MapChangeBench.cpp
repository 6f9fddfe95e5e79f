// A map change as the player makes one: the new map scene loaded over the
// host, its navigation mesh baked, the old map unloaded, and every spawner's
// first fill (one tick each). Target: under 200 ms. And the cold start: the
// game executable from its start to a character walking on a loaded map.
// Target: under 1 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameInstall.h"
#include "bench/world/GameBenchStart.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/spawn/MonsterSpawner.h"
#include "world/spawn/QmZwCreator.h"

namespace {

namespace fs = std::filesystem;
using namespace qmgame;

fs::path DataDir(const char* what) {
  return fs::temp_directory_path() / ("qm-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
}

using qmbench::Tick;

void BM_MapChange(benchmark::State& state) {
  const fs::path data = DataDir("change");
  qmbench::StartNewCharacter(data);
  GlobalData& g = GlobalData::GetInstance();

  const char* maps[] = {"mapPjsd", "mapThxg"};
  int next = 0;
  for (auto _ : state) {
    const std::string map = maps[next++ % 2];
    BigMapStreamerMgr::GetInstance()->LoadSceneSingle(map);
    int frames = 0;
    while ((BigMapStreamerMgr::GetInstance()->changing() || !g.mapLoadSuccess) && frames < 30) {
      Tick();
      ++frames;
    }
    Tick();  // the old map's unload
    // The first fill: one tick of every spawner of the new map.
    for (auto* s : engine::FindObjectsOfType<MonsterSpawner>()) s->GenGwFun();
    for (auto* s : engine::FindObjectsOfType<QmZwCreator>()) s->GenFun();
    if (frames >= 30) state.SkipWithError("the map did not arrive");
  }
  state.counters["monsters"] = static_cast<double>(engine::GameObject::FindGameObjectsWithTag("Gw").size());
  engine::Engine::Reset();
  GlobalData::ResetForTests();
  fs::remove_all(data);
}
BENCHMARK(BM_MapChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// The executable from nothing to the first map, with a saved character
// picked from its slot.
void BM_ColdStartToLoadedMap(benchmark::State& state) {
  const fs::path data = DataDir("cold");
  fs::remove_all(data);
  fs::create_directories(data);
  const fs::path make = data / "make.txt", pick = data / "pick.txt";
  std::ofstream(make) << "tap Canvas/XieyiInfoView/Box/Accept\nwait 0.1\ntap Canvas/StartButton\nwait 0.1\n"
                         "tap Canvas/GenPlayerButton\nwait 0.1\ntap Canvas/Race1\nwait 0.2\nquit\n";
  // Through the agreement and the slot screen into the host; quit once the
  // map has arrived (it takes a few frames).
  const fs::path dump = data / "arrived.json";
  std::ofstream(pick) << "tap Canvas/XieyiInfoView/Box/Accept\nwait 0.05\ntap Canvas/StartButton\nwait 0.05\n"
                         "tap Canvas/PlayerDataView1\nwait 0.15\ndump " << dump.string() << "\nquit\n";
  const std::string base = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY + "' --headless --data-dir '" +
                           data.string() + "' --script ";
  if (std::system((base + "'" + make.string() + "' > /dev/null 2>&1").c_str()) != 0) {
    state.SkipWithError("could not make the character");
    return;
  }
  for (auto _ : state) {
    if (std::system((base + "'" + pick.string() + "' > /dev/null 2>&1").c_str()) != 0)
      state.SkipWithError("the run failed");
  }
  // The last run's dump shows the map arrived.
  std::ifstream in(dump);
  const nlohmann::json arrived = nlohmann::json::parse(in, nullptr, false);
  if (!arrived.is_object() || arrived["map"].value("mapLoadSuccess", false) != true)
    state.SkipWithError("no map had arrived");
  fs::remove_all(data);
}
BENCHMARK(BM_ColdStartToLoadedMap)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
