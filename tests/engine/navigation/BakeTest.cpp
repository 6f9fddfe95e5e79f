// Baking a scene's walkable geometry: what is walkable, what blocks.
#include "NavigationTestSupport.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsModule.h"

namespace navtest {
namespace {

class BakeTest : public NavigationTest {};

TEST_F(BakeTest, ObstaclesAreCarvedOutOfTheFloor) {
  engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("Walled");
  auto* ground = engine::Engine::Get().CreateGameObject("Ground", scene);
  ground->transform()->SetPosition({0, -0.5f, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetSize({30, 1, 30});
  box->SetWalkable(true);
  // A wall across the middle, open at z > 8.
  auto* wall = engine::Engine::Get().CreateGameObject("Wall", scene);
  wall->transform()->SetPosition({0, 1.5f, -4});
  auto* w = wall->AddComponent<engine::BoxCollider>();
  w->SetSize({1, 3, 24});
  w->SetNavObstacle(true);
  ASSERT_TRUE(engine::NavigationSystem::Get().BakeScene(*scene));

  engine::NavMeshHit hit;
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, -4}, &hit, 0.3f));  // under the wall
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 3, -4}, &hit, 0.5f));  // nor on top of it
  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath({-5, 0, -4}, {5, 0, -4}, engine::NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  EXPECT_GT(path.corners.size(), 2u);  // around the end of the wall
  for (auto& c : path.corners) EXPECT_TRUE(c.x < -0.4f || c.x > 0.4f || c.z > 7.5f);
}

TEST_F(BakeTest, SceneWithoutWalkableGeometryKeepsTheCurrentMesh) {
  FlatScene("Map");
  const engine::NavMeshData* mesh = engine::NavigationSystem::Get().current();
  engine::Scene* ui = engine::Engine::Get().scenes().CreateScene("Host");
  auto* box = engine::Engine::Get().CreateGameObject("Crate", ui)->AddComponent<engine::BoxCollider>();
  (void)box;
  EXPECT_FALSE(engine::NavigationSystem::Get().BakeScene(*ui));
  EXPECT_EQ(engine::NavigationSystem::Get().current(), mesh);
}

TEST_F(BakeTest, SteepWalkableSurfacesAreLeftOut) {
  engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("Ramp");
  auto* ramp = engine::Engine::Get().CreateGameObject("Cliff", scene);
  ramp->transform()->SetRotation(engine::math::Euler(0, 0, 70));
  auto* box = ramp->AddComponent<engine::BoxCollider>();
  box->SetSize({10, 0.2f, 10});
  box->SetWalkable(true);
  EXPECT_FALSE(engine::NavigationSystem::Get().BakeScene(*scene));
}

}  // namespace
}  // namespace navtest

namespace navtest {
namespace {

TEST(LateNavigationTest, ScenesLoadedBeforeTheNavigationAreaGetTheirMeshes) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallPhysics();
  auto op = engine::Engine::Get().scenes().LoadSceneAsync("mapKunlun");
  for (int i = 0; i < 5 && !op->isDone(); ++i) engine::Engine::Get().Tick(0.02f);
  ASSERT_TRUE(op->isDone());
  engine::InstallNavigation();
  EXPECT_TRUE(engine::NavMesh::HasMesh());
  engine::Engine::Reset();
}

}  // namespace
}  // namespace navtest
