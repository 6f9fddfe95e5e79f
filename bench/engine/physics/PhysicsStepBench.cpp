// One fixed physics step of a busy map: the player's body on the ground of
// a map scene, 100 creatures moved by their transforms (kinematic) and 50
// projectiles (kinematic triggers) flying among them.
//
// BM_PhysicsStepKinematicCapsules/N: N creatures' kinematic capsules walking
// on a floor, our world's step against a bare Bullet world holding the same
// bodies moved the same way, in one run; "ratio" is ours over bare Bullet
// (goal: at most 1.3 at 1000).
//
// The ground tests: a sphere cast down from a free point, and the player's
// own test, cast from inside its body, which the cast must leave out.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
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

// As the player's movement asks: from 2r above its feet, down r + 0.2,
// leaving out its own capsule (which the cast starts inside).
void BM_GroundTestFromInsideTheBody(benchmark::State& state) {
  Scene s;
  Build(s);
  engine::GameObject* player = engine::GameObject::Find("Player");
  for (int i = 0; i < 50; ++i) engine::PhysicsWorld::Get().OnFixedStep(0.02f);  // it lands
  const float r = 0.4f;
  const float feet = player->GetComponent<engine::Collider>()->bounds().min().y;
  bool grounded = false;
  for (auto _ : state) {
    Vector3 origin = player->transform()->position();
    origin.y = feet + 2 * r;
    grounded = engine::Physics::SphereCast(origin, r, {0, -1, 0}, nullptr, r + 0.2f,
                                           engine::Physics::kDefaultRaycastLayers, player);
  }
  state.counters["grounded"] = grounded;
  engine::Engine::Reset();
}
BENCHMARK(BM_GroundTestFromInsideTheBody)->Unit(benchmark::kMicrosecond);

// Bullet alone: a floor and `n` kinematic capsules, moved through their
// motion states as Bullet expects kinematic bodies to be.
struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape floorShape{btVector3(200, 0.5f, 200)};
  btCapsuleShape capsule{0.5f, 1.0f};
  btCollisionObject floor;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  explicit BareWorld(const std::vector<Vector3>& at) {
    world.setGravity(btVector3(0, -9.81f, 0));
    floor.setCollisionShape(&floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addCollisionObject(&floor);
    for (const Vector3& p : at) {
      motions.push_back(std::make_unique<btDefaultMotionState>(
          btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z))));
      btRigidBody::btRigidBodyConstructionInfo info(0, motions.back().get(), &capsule);
      auto b = std::make_unique<btRigidBody>(info);
      b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b.get());
      bodies.push_back(std::move(b));
    }
  }
  ~BareWorld() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&floor);
  }
};

// Creature i's place at step `frame`: a small circle around its post.
Vector3 Walk(const Vector3& post, size_t i, int frame) {
  const float a = float(frame) * 0.02f + float(i);
  return post + Vector3(std::cos(a) * 0.5f, 0, std::sin(a) * 0.5f);
}

void BM_PhysicsStepKinematicCapsules(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallPhysics();
  auto* floor = engine::GameObject::Create("Floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
  std::vector<Vector3> posts;
  std::vector<engine::Transform*> ours;
  const int side = static_cast<int>(std::ceil(std::sqrt(float(n))));
  for (int i = 0; i < n; ++i) {
    posts.emplace_back(float(i % side) * 3 - float(side) * 1.5f, 1, float(i / side) * 3 - float(side) * 1.5f);
    auto* c = engine::GameObject::Create("Gw");
    c->transform()->SetPosition(posts.back());
    c->AddComponent<engine::CapsuleCollider>();
    auto* rb = c->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    ours.push_back(c->transform());
  }
  engine::PhysicsWorld& world = engine::PhysicsWorld::Get();
  world.OnFixedStep(0.02f);
  BareWorld bare(posts);
  bare.world.stepSimulation(0.02f, 0, 0.02f);
  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, bareSeconds = 0;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (size_t i = 0; i < ours.size(); ++i) ours[i]->SetPosition(Walk(posts[i], i, frame));
    const auto t0 = Clock::now();
    world.OnFixedStep(0.02f);
    const auto t1 = Clock::now();
    for (size_t i = 0; i < bare.bodies.size(); ++i) {
      const Vector3 p = Walk(posts[i], i, frame);
      bare.motions[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    }
    const auto t2 = Clock::now();
    bare.world.stepSimulation(0.02f, 0, 0.02f);
    const auto t3 = Clock::now();
    oursSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t3 - t2).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["bareBulletUs"] = bareSeconds / steps * 1e6;
  state.counters["ratio"] = bareSeconds > 0 ? oursSeconds / bareSeconds : 0;
  engine::Engine::Reset();
}
BENCHMARK(BM_PhysicsStepKinematicCapsules)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
