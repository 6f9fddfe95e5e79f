// Physics components as scene and template files describe them, copies of
// live objects, and mesh geometry.
#include "PhysicsTestSupport.h"

#include <nlohmann/json.hpp>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

class SceneFieldsTest : public PhysicsTest {
 protected:
  // Builds one object tree from JSON text. ResolveDeferred comes after the whole tree has been
  // built but before EndBuild closes the build. Text that is not valid JSON makes parse throw,
  // which gtest reports as a failure.
  static engine::GameObject* Build(const char* text) {
    engine::BuildContext ctx;
    engine::Engine::Get().BeginBuild();
    engine::GameObject* go = engine::ObjectBuilder::Build(nlohmann::json::parse(text), nullptr, nullptr, ctx);
    ctx.ResolveDeferred();
    engine::Engine::Get().EndBuild();
    return go;
  }
};

TEST_F(SceneFieldsTest, FieldsAreRead) {
  // The capsule's single "friction" has to set both the dynamic and the static value, while the
  // crate gives the two separately. The sensor child has no Rigidbody of its own, so it must
  // attach to the one on its parent.
  engine::GameObject* go = Build(R"({"name": "Player", "position": [0, 5, 0], "components": [
      {"type": "Rigidbody", "mass": 2, "drag": 0.5, "useGravity": false, "freezeRotation": true},
      {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 2, "center": [0, 0.9, 0],
       "friction": 0}],
    "children": [{"name": "WuqR", "components": [{"type": "SphereCollider", "radius": 0.7, "isTrigger": true}]},
                 {"name": "Crate", "components": [{"type": "BoxCollider", "size": [1, 2, 3], "walkable": true,
                  "dynamicFriction": 0.2, "staticFriction": 0.4}]}]})");
  auto* rb = go->GetComponent<engine::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass(), 2.0f);
  EXPECT_EQ(rb->drag(), 0.5f);
  EXPECT_FALSE(rb->useGravity());
  EXPECT_TRUE(rb->freezeRotation());
  auto* cap = go->GetComponent<engine::CapsuleCollider>();
  EXPECT_EQ(cap->radius(), 0.3f);
  EXPECT_EQ(cap->height(), 1.8f);
  EXPECT_EQ(cap->direction(), 2);
  EXPECT_EQ(cap->center(), Vector3(0, 0.9f, 0));
  EXPECT_EQ(cap->dynamicFriction(), 0.0f);
  EXPECT_EQ(cap->staticFriction(), 0.0f);
  auto* sensor = go->transform()->Find("WuqR")->gameObject()->GetComponent<engine::SphereCollider>();
  EXPECT_TRUE(sensor->isTrigger());
  EXPECT_EQ(sensor->attachedRigidbody(), rb);
  auto* crate = go->transform()->Find("Crate")->gameObject()->GetComponent<engine::BoxCollider>();
  EXPECT_EQ(crate->size(), Vector3(1, 2, 3));
  EXPECT_TRUE(crate->walkable());
  EXPECT_EQ(crate->dynamicFriction(), 0.2f);
  EXPECT_EQ(crate->staticFriction(), 0.4f);
  // Extents are half sizes: 3 / 2 = 1.5 along z.
  EXPECT_NEAR(crate->bounds().extents.z, 1.5f, 1e-4f);

  engine::LogCapture log;
  // A string where a number belongs is logged with the field's name, and no exception may leave
  // Build.
  Build(R"({"name": "Bad", "components": [{"type": "SphereCollider", "radius": "big"}]})");
  EXPECT_TRUE(log.Contains("radius"));
}

TEST_F(SceneFieldsTest, CopiesOfLiveObjectsAreBodiesOfTheirOwn) {
  Ground();
  auto* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  Body(ball)->SetMass(3);
  Frames(20);
  engine::GameObject* copy = engine::Instantiate(ball, Vector3(5, 4, 0), engine::math::Identity());
  auto* rb = copy->GetComponent<engine::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->mass(), 3.0f);
  // The copy falls 3.5 units, from y 4 to a rest height equal to its radius. Checking x on both
  // objects shows that neither body has taken the place of the other.
  Frames(100);
  EXPECT_NEAR(copy->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(copy->transform()->position().x, 5.0f, 0.05f);
  EXPECT_NEAR(ball->transform()->position().x, 0.0f, 0.05f);
}

TEST_F(SceneFieldsTest, MeshGroundStopsBodiesAndCasts) {
  auto* ground = engine::GameObject::Create("Terrain");
  // The surface height is x / 10, which gives 0 under the ray at x = 0 and -0.5 under the box at x
  // = -5.
  auto* mesh = ground->AddComponent<engine::MeshCollider>();
  // Two triangles facing up, 20 x 20, sloping up towards +x by 1 in 10.
  mesh->SetMesh({{-10, -1, -10}, {10, 1, -10}, {10, 1, 10}, {-10, -1, 10}}, {0, 2, 1, 0, 3, 2});
  std::vector<Vector3> v;
  std::vector<int> idx;
  mesh->AppendTriangles(v, idx);
  EXPECT_EQ(idx.size(), 6u);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.gameObject(), ground);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  auto* box = Box("Box", {-5, 3, 0}, {1, 1, 1});
  // An upright box rests about half its height above the slope, -0.5 + 0.5 = 0; tilting would move
  // its centre.
  Body(box)->SetFreezeRotation(true);
  Frames(100);
  EXPECT_NEAR(box->transform()->position().y, -0.5f + 0.5f, 0.15f);

  mesh->SetMesh({}, {});  // an empty mesh is no obstacle and no error
  Frames(30);
  // The box rested near 0 before, so a body still held by the old triangles, or left asleep on
  // them, would fail here.
  EXPECT_LT(box->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace physicstest
