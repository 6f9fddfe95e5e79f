// Bodies under gravity, forces, teleports and the settings that change how
// the simulation moves them.
#include "PhysicsTestSupport.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::ForceMode;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, BodyFallsOntoTheGroundAndRests) {
  Ground();
  auto* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
  auto* rb = Body(ball);
  // 0.2 s of falling, enough to show movement but far too short to reach the floor.
  Frames(10);
  EXPECT_LT(ball->transform()->position().y, 2.9f);  // falling
  Frames(140);
  // The centre comes to rest one radius above the floor's top. The later check over 50 more frames
  // compares with this height to catch slow sinking.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
  const float y = ball->transform()->position().y;
  Frames(50);
  EXPECT_NEAR(ball->transform()->position().y, y, 0.01f);  // at rest, not sinking
}

TEST_F(RigidbodyTest, GravitySwitchAndKinematicBodiesStayPut) {
  auto* floating = Sphere("Floating", {0, 5, 0}, 0.5f);
  Body(floating)->SetUseGravity(false);
  auto* kinematic = Sphere("Kinematic", {3, 5, 0}, 0.5f);
  Body(kinematic, true);
  Frames(50);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 5.0f);
  EXPECT_FLOAT_EQ(kinematic->transform()->position().y, 5.0f);

  // Switched on after 50 motionless frames: gravity must take hold of the body without any other
  // push.
  floating->GetComponent<engine::Rigidbody>()->SetUseGravity(true);
  Frames(10);
  EXPECT_LT(floating->transform()->position().y, 5.0f);
}

TEST_F(RigidbodyTest, ForceModes) {
  // A heavy body in space: VelocityChange ignores the mass, Impulse does not;
  // Acceleration over one step adds a * dt.
  auto* go = Sphere("Body", {0, 0, 0}, 0.5f);
  auto* rb = Body(go);
  rb->SetUseGravity(false);
  rb->SetMass(4);
  Frames(1);
  rb->AddForce({0, 6, 0}, ForceMode::VelocityChange);
  // VelocityChange shows in velocity() at once, before any frame runs, and gives the full 6
  // despite the mass of 4.
  EXPECT_NEAR(rb->velocity().y, 6.0f, 1e-4f);
  rb->AddForce({8, 0, 0}, ForceMode::Impulse);
  // An impulse of 8 on a mass of 4 adds 2.
  EXPECT_NEAR(rb->velocity().x, 2.0f, 1e-4f);
  rb->SetVelocity({0, 0, 0});
  // Acceleration is read only after a step: 10 times the fixed step, again with no division by the
  // mass.
  rb->AddForce({0, 0, 10}, ForceMode::Acceleration);
  Frames(1);
  EXPECT_NEAR(rb->velocity().z, 10.0f * engine::Time::fixedDeltaTime(), 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsABodyEachStep) {
  auto* go = Sphere("Body", {0, 0, 0}, 0.5f);
  auto* rb = Body(go);
  rb->SetUseGravity(false);
  rb->SetDrag(1);
  Frames(1);
  rb->SetVelocity({10, 0, 0});
  Frames(50);  // one second: v * (1 - drag * dt) per step
  // 10 * 0.98^50 is about 3.64. Smooth exponential decay would give about 3.68, so the tolerance
  // of 0.01 is tight enough to tell the two rules apart.
  EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 - 0.02f, 50.0f), 0.01f);
}

TEST_F(RigidbodyTest, TeleportClearsVelocityWhileATransformMoveKeepsIt) {
  auto* go = Sphere("Body", {0, 10, 0}, 0.5f);
  auto* rb = Body(go);
  Frames(20);
  ASSERT_LT(rb->velocity().y, -2.0f);

  // A plain transform move carries the body up to y = 20, but it goes on falling at the speed it
  // had.
  go->transform()->SetPosition({5, 20, 0});
  Frames(1);
  EXPECT_GT(go->transform()->position().y, 19.0f);
  EXPECT_LT(rb->velocity().y, -2.0f);

  rb->Teleport({1, 1, 1});
  // Both values are read without a frame in between, so the teleport must act at once on the
  // velocity and the transform.
  EXPECT_EQ(rb->velocity(), Vector3(0, 0, 0));
  EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 1));
}

TEST_F(RigidbodyTest, FrozenRotationKeepsACapsuleUpright) {
  Ground();
  auto* go = engine::GameObject::Create("Player");
  go->transform()->SetPosition({0, 1.2f, 0});
  go->AddComponent<engine::CapsuleCollider>();
  auto* rb = Body(go);
  rb->SetFreezeRotation(true);
  // The sideways push comes while the capsule is in the air, so landing and floor friction both
  // try to tip it.
  rb->AddForce({3, 0, 0}, ForceMode::VelocityChange);
  Frames(60);
  EXPECT_NEAR(engine::math::Angle(go->transform()->rotation(), engine::math::Identity()), 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, FrictionPerColliderCanChangeWhileSliding) {
  // A block pushed along the floor stops with the usual friction and slides
  // on once both colliders' friction is set to 0 at run time (a pair uses
  // the average of its two).
  struct Case {
    float block, floor;
    bool slides;
  };
  // The averages are 0.6 and 0. With the first, a block at speed 4 stops in well under the second
  // that is simulated; with the second, it keeps nearly all its speed.
  const Case cases[] = {{0.6f, 0.6f, false}, {0.0f, 0.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    // Each entry needs a new world within the same case. Nothing created in the previous round may
    // be used after this.
    engine::Engine::Reset();
    engine::InstallPhysics();
    auto* ground = Ground();
    auto* block = Box("Block", {0, 0.5f, 0}, {1, 1, 1});
    auto* rb = Body(block);
    rb->SetFreezeRotation(true);
    // The block settles first, so the friction changes on a contact that already exists and not
    // just on future ones.
    Frames(10);
    block->GetComponent<engine::Collider>()->SetDynamicFriction(c.block);
    ground->GetComponent<engine::Collider>()->SetDynamicFriction(c.floor);
    rb->SetVelocity({4, 0, 0});
    Frames(50);
    if (c.slides)
      EXPECT_GT(rb->velocity().x, 3.5f);
    else
      EXPECT_LT(rb->velocity().x, 0.5f);
  }
}

TEST_F(RigidbodyTest, KinematicBodyReportsTheSpeedItIsMovedAt) {
  auto* go = Sphere("Mover", {0, 0, 0}, 0.5f);
  auto* rb = Body(go, true);
  Frames(1);
  for (int i = 0; i < 5; ++i) {
    go->transform()->Translate({0.1f, 0, 0}, true);
    Frames(1);
  }
  // Nobody sets a velocity: moving 0.1 per frame of 0.02 s must be reported as 5 units per second.
  EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-3f);
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
  Ground();
  auto* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  Body(crate);
  auto* pusher = Box("Pusher", {-1.6f, 0.5f, 0}, {1, 1, 1});
  Body(pusher, true);
  Frames(5);
  // The pusher's front starts 0.6 short of the crate and travels 2 in small steps, ending at x =
  // 0.9. The crate must have been shoved along, not passed through.
  for (int i = 0; i < 40; ++i) {
    pusher->transform()->Translate({0.05f, 0, 0}, true);
    Frames(1);
  }
  EXPECT_GT(crate->transform()->position().x, 0.3f);
}

TEST_F(RigidbodyTest, CapsuleAxisSwitchTurnsItsBounds) {
  auto* go = engine::GameObject::Create("Swimmer");
  auto* cap = go->AddComponent<engine::CapsuleCollider>();
  cap->SetRadius(0.3f);
  cap->SetHeight(1.8f);
  // The height includes the round ends, so half of 1.8 lies along the axis and the radius 0.3
  // across it. Direction 2 swaps the y and z extents without a frame in between.
  EXPECT_NEAR(cap->bounds().extents.y, 0.9f, 1e-3f);
  EXPECT_NEAR(cap->bounds().extents.z, 0.3f, 1e-3f);
  cap->SetDirection(2);
  EXPECT_NEAR(cap->bounds().extents.y, 0.3f, 1e-3f);
  EXPECT_NEAR(cap->bounds().extents.z, 0.9f, 1e-3f);

  // And the simulated shape follows: lying down, it rests lower.
  Ground();
  auto* rb = Body(go);
  rb->SetFreezeRotation(true);
  go->transform()->SetPosition({0, 2, 0});
  Frames(100);
  // Lying down, the centre rests one radius above the floor; standing, it would be at 0.9.
  EXPECT_NEAR(go->transform()->position().y, 0.3f, 0.05f);
}

TEST_F(RigidbodyTest, CollidersOfAChildJoinTheParentBody) {
  Ground();
  auto* root = engine::GameObject::Create("Cart");
  root->transform()->SetPosition({0, 3, 0});
  auto* wheel = Sphere("Wheel", {0, 0, 0}, 0.5f);
  wheel->transform()->SetParent(root->transform(), false);
  wheel->transform()->SetLocalPosition({0, -1, 0});
  auto* rb = Body(root);
  // The wheel's collider exists before the body is added to its parent, so a new body has to
  // collect the colliders already below it.
  EXPECT_EQ(wheel->GetComponent<engine::Collider>()->attachedRigidbody(), rb);
  Frames(150);
  // The wheel hangs 1 below the root and has radius 0.5, which holds the root at 1.5.
  EXPECT_NEAR(root->transform()->position().y, 1.5f, 0.05f);  // the wheel rests on the floor
}

// A body's colliders added and removed one by one, with casts in between
// and no step: each cast names the collider it hit, not a neighbour.
TEST_F(RigidbodyTest, CastsBetweenChangesToABodysCollidersNameTheRightOne) {
  Ground();
  for (bool bodyFirst : {true, false}) {
    SCOPED_TRACE(bodyFirst ? "body first" : "body last");
    auto* go = engine::GameObject::Create("Rack");
    go->transform()->SetPosition({0, 5, 0});
    engine::Rigidbody* rb = bodyFirst ? Body(go, true) : nullptr;
    std::vector<engine::SphereCollider*> balls;
    auto castAt = [](float x) {
      engine::RaycastHit hit;
      return engine::Physics::Raycast({x, 20, 0}, {0, -1, 0}, &hit) ? hit.collider : nullptr;
    };
    for (int i = 0; i < 5; ++i) {
      auto* c = go->AddComponent<engine::SphereCollider>();
      c->SetRadius(0.4f);
      c->SetCenter({static_cast<float>(i * 2), 0, 0});
      balls.push_back(c);
      EXPECT_EQ(castAt(static_cast<float>(i * 2)), c) << i;
    }
    if (!bodyFirst) rb = Body(go, true);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(castAt(static_cast<float>(i * 2)), balls[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(balls[3]->attachedRigidbody(), rb);
    engine::DestroyImmediate(balls[1]);
    engine::DestroyImmediate(balls[2]);
    EXPECT_EQ(castAt(0)->gameObject(), go);
    EXPECT_EQ(castAt(2)->gameObject()->name(), "Ground");
    EXPECT_EQ(castAt(4)->gameObject()->name(), "Ground");
    EXPECT_EQ(castAt(6), balls[3]);
    EXPECT_EQ(castAt(8), balls[4]);
    balls[3]->SetRadius(0.1f);  // rebuilt as a new shape: 0.3 off centre now misses it
    EXPECT_EQ(castAt(6.3f)->gameObject()->name(), "Ground");
    Frames(2);
    EXPECT_EQ(castAt(8), balls[4]);
    engine::DestroyImmediate(go);
    Frames(1);
  }
}

TEST_F(RigidbodyTest, DestroyingABodyMidFlightIsHarmless) {
  Ground();
  auto* a = Sphere("A", {0, 2, 0}, 0.5f);
  Body(a);
  auto* b = Sphere("B", {0, 4, 0}, 0.5f);
  Body(b);
  Frames(20);
  // A goes as a whole object, while B loses only its Rigidbody and keeps its collider.
  engine::Destroy(a);
  engine::DestroyImmediate(b->GetComponent<engine::Rigidbody>());
  Frames(20);
  EXPECT_EQ(engine::Engine::Get().objectCount(), 2u);  // ground and B
  // B's collider stays behind as static geometry where the body stopped.
  const float y = b->transform()->position().y;
  Frames(5);
  EXPECT_EQ(b->transform()->position().y, y);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, &hit));
  // Coming from above, the ray would reach the ground if B's collider had gone along with its
  // body.
  EXPECT_EQ(hit.gameObject(), b);
}

// A body made kinematic while Bullet moves it stays where the last step left
// it (to rounding), pushes nothing, takes up falling when dynamic again, and
// may go away before the next step.
TEST_F(RigidbodyTest, ABodyMadeKinematicMidFlightHoldsItsPose) {
  Ground();
  auto* box = Box("Box", {0, 3, 0}, {1, 1, 1});
  box->transform()->SetRotation(engine::Quaternion(glm::radians(Vector3(30, 40, 10))));
  auto* rb = Body(box);
  rb->SetAngularVelocity({2, 1, 3});
  auto* rider = Sphere("Rider", {0, 3.9f, 0}, 0.3f);
  Body(rider);
  Frames(8);
  rb->SetIsKinematic(true);
  const Vector3 held = box->transform()->position();
  const engine::Quaternion turned = box->transform()->rotation();
  Frames(30);
  EXPECT_NEAR(glm::length(box->transform()->position() - held), 0.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(box->transform()->rotation(), turned)), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 1e-4f);

  rb->SetIsKinematic(false);
  Frames(10);
  EXPECT_LT(box->transform()->position().y, held.y - 0.1f);

  // Made kinematic and gone before the step that would have settled it.
  auto* other = Sphere("Other", {5, 3, 0}, 0.5f);
  Body(other);
  Frames(5);
  other->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine::DestroyImmediate(other->GetComponent<engine::Rigidbody>());
  Frames(2);
  EXPECT_EQ(engine::Engine::Get().objectCount(), 4u);
}

// An object of two bodies: its colliders and its children's belong to the
// first in component order, then to the one left, then to none (static).
TEST_F(RigidbodyTest, AnObjectOfTwoBodiesHandsItsCollidersToTheOneLeft) {
  auto* go = Box("Two", {0, 5, 0}, {1, 1, 1});
  auto* child = Sphere("Child", {0, 6, 0}, 0.3f);
  child->transform()->SetParent(go->transform());
  auto* first = Body(go, true);
  auto* second = Body(go, true);
  auto* own = go->GetComponent<engine::Collider>();
  auto* below = child->GetComponent<engine::Collider>();
  Frames(1);
  EXPECT_EQ(own->attachedRigidbody(), first);
  EXPECT_EQ(below->attachedRigidbody(), first);

  engine::DestroyImmediate(first);
  Frames(1);
  EXPECT_EQ(own->attachedRigidbody(), second);
  EXPECT_EQ(below->attachedRigidbody(), second);
  // A collider added now finds the body left.
  auto* late = engine::GameObject::Create("Late");
  late->transform()->SetParent(go->transform());
  late->AddComponent<engine::SphereCollider>();
  EXPECT_EQ(late->GetComponent<engine::Collider>()->attachedRigidbody(), second);

  auto* third = Body(go, true);
  engine::DestroyImmediate(second);
  Frames(1);
  EXPECT_EQ(below->attachedRigidbody(), third);
  engine::DestroyImmediate(third);
  Frames(1);
  EXPECT_EQ(own->attachedRigidbody(), nullptr);
  EXPECT_EQ(below->attachedRigidbody(), nullptr);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({0, 10, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider, below);
}

}  // namespace
}  // namespace physicstest
