#pragma once
// Shared by the navigation tests: a fresh engine per case, a flat walkable
// floor baked into a mesh, and agents standing on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/Colliders.h"

namespace navtest {

using engine::Vector3;

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallNavigation();
  }
  void TearDown() override { engine::Engine::Reset(); }

  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }

  // A scene with a walkable floor of `size` x `size` whose top is at `top`,
  // baked at once.
  static engine::Scene* FlatScene(const std::string& name, float size = 40, float top = 0) {
    engine::Scene* scene = engine::Engine::Get().scenes().CreateScene(name);
    auto* ground = engine::Engine::Get().CreateGameObject("Ground", scene);
    ground->transform()->SetPosition({0, top - 0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->SetSize({size, 1, size});
    box->SetWalkable(true);
    EXPECT_TRUE(engine::NavigationSystem::Get().BakeScene(*scene));
    return scene;
  }

  static engine::NavMeshAgent* Agent(const std::string& name, Vector3 pos, float speed = 5) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* a = go->AddComponent<engine::NavMeshAgent>();
    a->SetSpeed(speed);
    return a;
  }

  static float FlatDistance(Vector3 a, Vector3 b) {
    a.y = b.y = 0;
    return engine::math::Distance(a, b);
  }
};

}  // namespace navtest
