// Casts and overlaps: what they hit and what they leave out.
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {
namespace {

using engine::Physics;
using engine::RaycastHit;

class QueryTest : public PhysicsTest {};

TEST_F(QueryTest, SphereCastDownFindsTheGroundThroughATrigger) {
  auto* ground = Ground();
  Box("Water", {0, 0, 0}, {10, 6, 10}, true);  // a trigger all around the cast
  RaycastHit hit;
  // The trigger spans y from -3 to 3, so the cast begins inside it and has to pass through it to
  // reach the floor.
  ASSERT_TRUE(Physics::SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, &hit, 10));
  EXPECT_EQ(hit.gameObject(), ground);
  // The distance is how far the sphere's centre travels: 2 down to the floor less the radius 0.5.
  // A limit of 1.4 therefore ends 0.1 short.
  EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
  EXPECT_NEAR(hit.point.y, 0.0f, 0.02f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_FALSE(Physics::SphereCast({0, 2, 0}, 0.5f, {0, -1, 0}, &hit, 1.4f));  // too short
}

TEST_F(QueryTest, RaycastAndLinecastHitTheNearestSurface) {
  auto* ground = Ground();
  auto* wall = Box("Wall", {5, 1, 0}, {1, 2, 4});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, &hit));
  EXPECT_EQ(hit.gameObject(), wall);
  // The wall is 1 thick around x = 5, so its near face is at 4.5. The normal points back against
  // the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -2, 0}, &hit));  // direction need not be unit
  EXPECT_EQ(hit.gameObject(), ground);
  // The distance stays in world units: 5, not the 2.5 that counting in lengths of the direction
  // would give.
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);

  // The first segment ends beyond the wall at x = 6, the second at x = 4, half a unit before its
  // face.
  EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {6, 1, 0}, &hit));
  EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {4, 1, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}));  // no direction
}

TEST_F(QueryTest, LayerMasksFilterEveryCast) {
  auto* ground = Ground();
  auto* shield = Box("Shield", {0, 2, 0}, {3, 0.2f, 3});
  shield->SetLayer(8);
  const int all = Physics::kAllLayers;
  // Every bit but the shield's layer, so casts pass through the shield to the floor.
  const int noEight = ~(1 << 8);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 100, all));
  EXPECT_EQ(hit.gameObject(), shield);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 100, noEight));
  EXPECT_EQ(hit.gameObject(), ground);
  ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.3f, {0, -1, 0}, &hit, 100, noEight));
  EXPECT_EQ(hit.gameObject(), ground);
  ASSERT_TRUE(Physics::CapsuleCast({0, 5, 0}, {0, 6, 0}, 0.3f, {0, -1, 0}, &hit, 100, noEight));
  EXPECT_EQ(hit.gameObject(), ground);
  // The lower end of the capsule is centred at y = 5 with radius 0.3, so its lowest point has 4.7
  // to go.
  EXPECT_NEAR(hit.distance, 4.7f, 0.02f);
  // The shift binds tighter than the &, which makes this mask 0: no layer is accepted and nothing
  // is hit.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 100, 1 << 8 & 0));

  // The default mask leaves out the ignore-raycast layer.
  shield->SetLayer(Physics::kIgnoreRaycastLayer);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.gameObject(), ground);
}

TEST_F(QueryTest, CastsFromInsideABodyIgnoreIt) {
  auto* ground = Ground();
  auto* player = engine::GameObject::Create("Player");
  player->transform()->SetPosition({0, 1, 0});
  player->AddComponent<engine::CapsuleCollider>();
  Body(player)->SetUseGravity(false);
  RaycastHit hit;
  // The cast starts at the centre of the player's own capsule, as a ground test does, and must not
  // report that capsule.
  ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.4f, {0, -1, 0}, &hit, 5));
  EXPECT_EQ(hit.gameObject(), ground);
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, &hit, 5));
  EXPECT_EQ(hit.gameObject(), ground);

  // Named explicitly, the caster is ignored from outside too.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 10));
  // From y = 5 the player is in the way and is hit as usual; only passing it as the last argument
  // lets the same ray through to the ground.
  EXPECT_EQ(hit.gameObject(), player);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit, 10, Physics::kAllLayers, player));
  EXPECT_EQ(hit.gameObject(), ground);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
  auto* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  Frames(1);
  box->transform()->SetPosition({10, 0, 0});
  // No frame runs after the move, so the query itself has to pick up the new position: nothing at
  // the old place, a hit at the new one.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}));
}

// A step of no time (time scale 0, say) moves nothing, yet the bodies moved
// before it stay where the queries find them.
TEST_F(QueryTest, QueriesSeeBodiesMovedBeforeAStepOfNoTime) {
  Ground();
  auto* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
  Body(ball, true);
  Frames(1);
  ball->transform()->SetPosition({5, 2, 0});
  engine::PhysicsWorld::Get().OnFixedStep(0);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.gameObject(), ball);
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.gameObject()->name(), "Ground");
}

TEST_F(QueryTest, OverlapSphere) {
  Ground();
  auto* a = Sphere("A", {1, 1, 0}, 0.5f);
  auto* b = Sphere("B", {-1, 1, 0}, 0.5f);
  b->SetLayer(3);
  Sphere("Far", {10, 1, 0}, 0.5f);
  Box("Zone", {0, 1, 0}, {1, 1, 1}, true);
  // The mask ~1 drops layer 0, leaving B as the only solid object within reach.
  auto hits = Physics::OverlapSphere({0, 1, 0}, 1.0f, ~1);  // not layer 0: only B
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->gameObject(), b);
  // The floor's top is 1 below the centre, so radius 1.2 reaches it as well as A and B. Far's
  // surface is 9.5 away.
  hits = Physics::OverlapSphere({0, 1, 0}, 1.2f);
  ASSERT_EQ(hits.size(), 3u);  // ground, A, B in creation order; the trigger left out
  EXPECT_EQ(hits[1]->gameObject(), a);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.2f, Physics::kAllLayers, true).size(), 4u);
}

TEST_F(QueryTest, OverlapSphereAgainstAMeshCollider) {
  auto* terrain = engine::GameObject::Create("Terrain");
  // A flat 20 x 20 square at y = 0, two triangles facing up.
  terrain->AddComponent<engine::MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                          {0, 2, 1, 0, 3, 2});
  struct Case {
    Vector3 center;
    float radius;
    bool touches;
  };
  const Case cases[] = {
      {{0, 0.5f, 0}, 1.0f, true},    // cuts the surface
      {{3, -0.2f, 4}, 0.5f, true},   // from below
      {{0, 1.5f, 0}, 1.0f, false},   // above it
      {{12, 0, 0}, 1.0f, false},     // beside its edge
      {{10.5f, 0, 0}, 1.0f, true},   // over its edge
      {{10.8f, 0, 10.8f}, 1.0f, false},  // near its corner: the boxes meet, the shapes do not
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.center.x << " " << c.center.y << " " << c.center.z << " r " << c.radius);
    auto hits = Physics::OverlapSphere(c.center, c.radius);
    EXPECT_EQ(hits.size(), c.touches ? 1u : 0u);
    if (!hits.empty()) {
      EXPECT_EQ(hits[0]->gameObject(), terrain);
    }
  }
}

TEST_F(QueryTest, OverlapSphereCountsExactContact) {
  // Surfaces that meet without a gap touch; the least gap does not.
  Sphere("Ball", {1.5f, 0, 0}, 0.5f);
  auto* mesh = engine::GameObject::Create("Plate")->AddComponent<engine::MeshCollider>();
  mesh->SetMesh({{-1, -3, -1}, {1, -3, -1}, {1, -3, 1}, {-1, -3, 1}}, {0, 2, 1, 0, 3, 2});
  // The ball's nearest point is at x = 1, exactly one radius away. The coordinates are exact in
  // binary, so rounding of the inputs does not blur the contact.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.999f).empty());
  // The same limit against triangles: the plate at y = -3 is exactly 1 below this centre, and
  // raising the centre by 0.01 opens a gap.
  EXPECT_EQ(Physics::OverlapSphere({0, -2, 0}, 1.0f).size(), 1u);
  EXPECT_TRUE(Physics::OverlapSphere({0, -1.99f, 0}, 1.0f).empty());
}

}  // namespace
}  // namespace physicstest
