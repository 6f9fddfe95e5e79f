// One fixed physics step of a busy map: the player's body on the ground of
// a map scene, 100 creatures moved by their transforms (kinematic) and 50
// projectiles (kinematic triggers) flying among them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

// What one benchmark run keeps hold of. Each bolt's Counter stores the address of hits, so a Scene
// must stay in place and outlive the engine objects; both benchmarks keep it as a local and reset
// the engine before it goes.
struct Scene {
  std::vector<engine::GameObject*> creatures, bolts;
  int hits = 0;
};

class Counter : public engine::Behaviour {
 public:
  // The total is borrowed, not owned; with a null pointer the component counts nothing.
  explicit Counter(int* n = nullptr) : n_(n) {}
  void OnTriggerEnter(engine::Collider*) override {
    if (n_) ++*n_;
  }

 private:
  int* n_;
};

// Resets the engine before installing physics and making objects, since a later reset would end
// them. The raw pointers left in s are good until the next reset.
void Build(Scene& s) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallPhysics();
  auto op = engine::Engine::Get().scenes().LoadSceneAsync("mapThxg");
  for (int i = 0; i < 5 && op && !op->isDone(); ++i) engine::Engine::Get().Tick(0.02f);

  auto* player = engine::GameObject::Create("Player");
  player->SetTag("Player");
  player->transform()->SetPosition({1, 1, 1});
  player->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
  player->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);

  for (int i = 0; i < 100; ++i) {
    auto* c = engine::GameObject::Create("Gw");
    c->SetTag("Gw");
    // Ten rows of ten, 5 units apart, from -25 to 20 on x and z.
    c->transform()->SetPosition({float(i % 10) * 5 - 25, 1, float(i / 10) * 5 - 25});
    c->AddComponent<engine::CapsuleCollider>();
    auto* rb = c->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    s.creatures.push_back(c);
  }
  for (int i = 0; i < 50; ++i) {
    auto* b = engine::GameObject::Create("Bolt");
    // Rows are 10 apart on z, twice the creatures' spacing, so each bolt starts at a creature's
    // centre: bolt 10 and creature 20 are both at (-25, 1, -15).
    b->transform()->SetPosition({float(i % 10) * 5 - 25, 1, float(i / 10) * 10 - 25});
    auto* col = b->AddComponent<engine::SphereCollider>();
    col->SetRadius(0.5f);
    col->SetIsTrigger(true);
    auto* rb = b->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    b->AddComponent<Counter>(&s.hits);
    s.bolts.push_back(b);
  }
  engine::Engine::Get().Tick(0.02f);
}

void BM_PhysicsStepBusyMap(benchmark::State& state) {
  Scene s;
  Build(s);
  engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    const float t = float(frame) * 0.02f;
    // Creatures walk in small circles, bolts sweep to and fro along x.
    for (size_t i = 0; i < s.creatures.size(); ++i) {
      // Adding i gives each creature its own phase. The angle grows by 0.02 a frame and the move
      // is 0.1 long, so the circle's radius is about 0.1 / 0.02 = 5 units.
      const float a = t + float(i);
      s.creatures[i]->transform()->Translate({std::cos(a) * 0.1f, 0, std::sin(a) * 0.1f}, true);
    }
    // The phase grows by 0.04 a frame, so a bolt swings about 0.3 / 0.04 = 7.5 units either side
    // of its middle.
    for (size_t i = 0; i < s.bolts.size(); ++i)
      s.bolts[i]->transform()->Translate({std::sin(t * 2 + float(i)) * 0.3f, 0, 0}, true);
    // Steps physics directly, without the rest of the engine's frame; the moves above are timed
    // with it.
    world.OnFixedStep(0.02f);
  }
  state.counters["pairs"] = world.touchingPairCount();
  // Enters add up from Build onwards, so this grows with the iteration count, while pairs is read
  // once, after the last step.
  state.counters["enters"] = s.hits;
  engine::Engine::Reset();
}
BENCHMARK(BM_PhysicsStepBusyMap)->Unit(benchmark::kMicrosecond);

// Casts from the point where Build put the player. Nothing steps the world inside the loop, so
// each cast meets the same scene.
void BM_GroundTestSphereCast(benchmark::State& state) {
  Scene s;
  Build(s);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::Physics::SphereCast({1, 1, 1}, 0.3f, {0, -1, 0}, nullptr, 1.2f));
  engine::Engine::Reset();
}
BENCHMARK(BM_GroundTestSphereCast)->Unit(benchmark::kMicrosecond);

}  // namespace
