// The engine's own cost: one frame of the loop over many objects, and making
// and ending objects from a template.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Components that do next to nothing, so the loop itself is measured.
struct Idle : engine::Behaviour {};
struct Counter : engine::Behaviour {
  int frames = 0;
  void Update() override { ++frames; }
};
struct Mover : engine::Behaviour {
  void LateUpdate() override { transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(0, 0, 0.001f)); }
};

void Fresh() {
  engine::Log::SetEcho(false);
  engine::Engine::Reset();
}

// One frame with 1,000 objects named `name`, each with the components Cs.
template <class... Cs>
void FrameOfObjects(benchmark::State& state, const char* name) {
  Fresh();
  for (int i = 0; i < 1000; ++i) {
    auto* go = engine::GameObject::Create(name);
    (go->AddComponent<Cs>(), ...);
  }
  engine::Engine::Get().Tick(0.02f);
  for (auto _ : state) engine::Engine::Get().Tick(0.02f);
  engine::Engine::Reset();
}

// Idle objects measure the bare loop; busy ones add an Update and a
// LateUpdate each.
void BM_FrameIdleObjects(benchmark::State& state) { FrameOfObjects<Idle, Idle, Idle>(state, "idle"); }
BENCHMARK(BM_FrameIdleObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameBusyObjects(benchmark::State& state) { FrameOfObjects<Idle, Counter, Mover>(state, "busy"); }
BENCHMARK(BM_FrameBusyObjects)->Unit(benchmark::kMicrosecond);

// Instantiate 1,000 objects from a template of a root, a child and three
// components, then destroy them all and run the frame that ends them.
void BM_InstantiateAndDestroyTemplated(benchmark::State& state) {
  Fresh();
  engine::ComponentRegistry::Register<Idle>("BenchIdle");
  engine::ComponentRegistry::Register<Counter>("BenchCounter");
  const engine::Template tmpl("Bench/Thing", nlohmann::json::parse(R"({
    "name": "Thing", "tag": "Untagged", "position": [1, 2, 3],
    "components": [ { "type": "BenchIdle" }, { "type": "BenchCounter" }, { "type": "BenchIdle" } ],
    "children": [ { "name": "Body", "scale": [1, 2, 1] } ]
  })"));
  std::vector<engine::GameObject*> made;
  made.reserve(1000);
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < 1000; ++i) made.push_back(engine::Instantiate(tmpl));
    for (auto* go : made) engine::Destroy(go);
    engine::Engine::Get().Tick(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::Engine::Reset();
}
BENCHMARK(BM_InstantiateAndDestroyTemplated)->Unit(benchmark::kMillisecond);

}  // namespace
