// Loading one body of many colliders: an object template with a Rigidbody
// and N sphere colliders, instantiated and destroyed. The time per collider
// stays flat as N grows (the body's compound shape is built once).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The body's Rigidbody first (colliders join it one by one) or last (they
// start as static geometry and the body gathers them).
engine::Template BodyTemplate(int colliders, bool bodyFirst) {
  nlohmann::json comps = nlohmann::json::array();
  const nlohmann::json body = {{"type", "Rigidbody"}, {"isKinematic", true}};
  if (bodyFirst) comps.push_back(body);
  for (int i = 0; i < colliders; ++i)
    comps.push_back({{"type", "SphereCollider"},
                     {"radius", 0.5},
                     {"center", {static_cast<double>(i % 30), static_cast<double>(i / 30 % 30), i / 900}}});
  if (!bodyFirst) comps.push_back(body);
  return engine::Template("Bench/Body", {{"name", "Body"}, {"components", comps}});
}

void LoadBody(benchmark::State& state, bool bodyFirst) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallPhysics();
  engine::Engine::Get().scenes().CreateScene("Bench");
  const int n = static_cast<int>(state.range(0));
  const engine::Template t = BodyTemplate(n, bodyFirst);
  for (auto _ : state) {
    engine::GameObject* go = engine::Instantiate(t, {0, 0, 0}, engine::math::Identity());
    engine::PhysicsWorld::Get().SyncTransforms();
    state.PauseTiming();
    engine::DestroyImmediate(go);
    state.ResumeTiming();
  }
  state.counters["perCollider"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
  engine::Engine::Reset();
}

void BM_LoadBodyFirst(benchmark::State& state) { LoadBody(state, true); }
void BM_LoadBodyLast(benchmark::State& state) { LoadBody(state, false); }

BENCHMARK(BM_LoadBodyFirst)->RangeMultiplier(2)->Range(75, 1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBodyLast)->RangeMultiplier(2)->Range(75, 1200)->Unit(benchmark::kMillisecond);

}  // namespace
