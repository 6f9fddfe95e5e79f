// The map scenes and the host scene as the game loads them: every map has
// ground just under (1, 1, 1), a navigation mesh, and (where it has water) a
// basin deep in the middle and shallow at the shore.
#include "NavigationTestSupport.h"

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace navtest {
namespace {

const char* const kMaps[] = {"mapThxg", "mapPjsd", "mapTcgk",   "mapLrmg",   "mapXkzd",  "mapYslj",
                             "mapBlss", "mapTlzl", "mapFbLssl", "mapFbSgzc", "mapDujie", "mapKunlun"};

class MapScenesTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    engine::InstallAnimation();
  }
  static void Load(const std::string& name, engine::LoadSceneMode mode) {
    auto op = engine::Engine::Get().scenes().LoadSceneAsync(name, mode);
    ASSERT_NE(op, nullptr) << name;
    for (int i = 0; i < 10 && !op->isDone(); ++i) Frames(1);
    ASSERT_TRUE(op->isDone()) << name;
  }
};

TEST_F(MapScenesTest, EveryMapHasGroundUnderTheArrivalPointAndAMesh) {
  for (const char* name : kMaps) {
    SCOPED_TRACE(name);
    engine::Engine::Reset();
    engine::InstallNavigation();
    engine::LogCapture log;
    Load(name, engine::LoadSceneMode::Single);
    // The game's own components (spawners, water) are not installed here;
    // nothing else may complain.
    for (const auto& line : log.lines())
      EXPECT_NE(line.text.find("unknown component type"), std::string::npos) << line.text;

    // The player's ground test from (1, 1, 1): a sphere cast on the default layers.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::SphereCast({1, 1, 1}, 0.3f, {0, -1, 0}, &hit, 2));
    EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
    EXPECT_TRUE(hit.gameObject()->CompareTag("Map"));

    ASSERT_TRUE(engine::NavMesh::HasMesh());
    engine::NavMeshHit nav;
    EXPECT_TRUE(engine::NavMesh::SamplePosition({1, 1, 1}, &nav, 2));
    EXPECT_NEAR(nav.position.y, 0.0f, 0.3f);
    // Marked places for the content that comes with its components.
    for (const char* group : {"Spawners", "NpcZones", "PlayerStart"}) EXPECT_NE(engine::GameObject::Find(group), nullptr) << group;
  }
}

TEST_F(MapScenesTest, WaterBasinIsDeepInTheMiddleAndShallowAtTheShore) {
  Load("mapThxg", engine::LoadSceneMode::Single);
  engine::GameObject* water = engine::GameObject::Find("Water");
  ASSERT_NE(water, nullptr);
  auto* volume = water->GetComponent<engine::Collider>();
  ASSERT_TRUE(volume && volume->isTrigger());
  const engine::Bounds b = volume->bounds();
  const Vector3 middle(b.center.x, -1.75f, b.center.z);  // the swimming height
  EXPECT_TRUE(b.Contains(middle));
  EXPECT_GT(b.max().y, 0.1f - 0.5f);  // a body sinking below 0.1 is in the water
  // The ground test fails while swimming in the middle ...
  EXPECT_FALSE(engine::Physics::SphereCast(middle, 0.3f, {0, -1, 0}, nullptr, 1.2f));
  // ... and holds near the shore, where the slope comes up.
  const Vector3 shore(b.center.x, 0.0f, b.min().z + 1.0f);  // the slope is 0.5 below
  EXPECT_TRUE(engine::Physics::SphereCast(shore, 0.3f, {0, -1, 0}, nullptr, 1.2f));
  // Creatures keep out of it.
  EXPECT_FALSE(engine::NavMesh::SamplePosition({b.center.x, -4, b.center.z}, nullptr, 1.0f));
}

TEST_F(MapScenesTest, PlayerOfTheHostSceneStandsOnEachMapAndAgentsFollowTheNewest) {
  Load("mapUI", engine::LoadSceneMode::Single);
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->GetComponent<engine::Rigidbody>(), nullptr);
  ASSERT_NE(player->GetComponent<engine::Animator>(), nullptr);
  EXPECT_NE(player->transform()->Find("WuqR"), nullptr);
  EXPECT_FALSE(engine::NavMesh::HasMesh());  // the host has no walkable ground

  auto* beast = Agent("Beast", {4, 0, 4});
  Load("mapThxg", engine::LoadSceneMode::Additive);
  Frames(100);
  // The player's pivot is at its feet (the capsule's centre 1 above it).
  EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.05f);
  EXPECT_TRUE(beast->isOnNavMesh());

  // The next map comes in before the old one goes: its mesh takes over.
  Load("mapDujie", engine::LoadSceneMode::Additive);
  engine::Engine::Get().scenes().UnloadSceneAsync("mapThxg");
  Frames(3);
  EXPECT_TRUE(beast->isOnNavMesh());
  EXPECT_TRUE(beast->SetDestination({10, 0, 10}));
  Frames(150);
  EXPECT_LT(FlatDistance(beast->transform()->position(), {10, 0, 10}), 0.3f);
  player->GetComponent<engine::Rigidbody>()->Teleport({1, 1, 1});
  Frames(50);
  EXPECT_NEAR(player->transform()->position().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace navtest
