// The navigation step with 128 agents chasing a moving target on a map's
// mesh (each gets a new destination every frame, as chasing creatures do).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/NavigationSystem.h"

namespace {

using engine::Vector3;

void BM_NavigationStep128Agents(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallNavigation();
  auto op = engine::Engine::Get().scenes().LoadSceneAsync("mapThxg");
  // The load is carried forward by ticking the engine, for five frames at most; a null handle
  // skips the wait.
  for (int i = 0; i < 5 && op && !op->isDone(); ++i) engine::Engine::Get().Tick(0.02f);

  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 128; ++i) {
    auto* go = engine::GameObject::Create("Gw");
    // Rows of 16, 4 units apart: agent 0 stands at (-40, 0, -40) and agent 127 at (20, 0, -12).
    go->transform()->SetPosition({float(i % 16) * 4 - 40, 0, float(i / 16) * 4 - 40});
    auto* a = go->AddComponent<engine::NavMeshAgent>();
    a->SetSpeed(5);
    a->SetAngularSpeed(0);
    agents.push_back(a);
  }
  engine::NavigationSystem& nav = engine::NavigationSystem::Get();
  // One step outside the timing, so the first measured step is not the agents' very first.
  nav.Step(0.02f);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    const float t = float(frame) * 0.02f;
    const Vector3 target(std::cos(t * 0.3f) * 20, 0, std::sin(t * 0.3f) * 20);
    // Offsets form an 8 x 8 block from -4 to 3 around the target; agents i and i + 64 share a
    // destination. Setting the destinations is part of the measured time.
    for (size_t i = 0; i < agents.size(); ++i)
      agents[i]->SetDestination(target + Vector3(float(i % 8) - 4, 0, float(i / 8 % 8) - 4));
    nav.Step(0.02f);
  }
  // Counts the agents that ended on the mesh, which shows whether the timing covers agents that
  // really had a mesh to walk.
  int onMesh = 0;
  for (auto* a : agents) onMesh += a->isOnNavMesh();
  state.counters["onMesh"] = onMesh;
  engine::Engine::Reset();
}
BENCHMARK(BM_NavigationStep128Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
