// Pairs of colliders told to ignore each other: no push, no events, down to
// one child collider of a body; the pairing survives deactivation and goes
// with a destroyed collider.
#include "PhysicsTestSupport.h"

#include "engine/physics/Physics.h"

namespace physicstest {
namespace {

using engine::Physics;

class IgnoreCollisionTest : public PhysicsTest {
 protected:
  static engine::Collider* ColliderOf(engine::GameObject* go) { return go->GetComponent<engine::Collider>(); }
  static float Y(engine::GameObject* go) { return go->transform()->position().y; }
};

// A ball dropped on a platform 4 above the ground rests on it unless the two
// ignore each other, then it falls through onto the ground, and neither side
// hears of the other. Casts still see the platform.
TEST_F(IgnoreCollisionTest, AnIgnoredPairPassesThroughWithoutEvents) {
  struct Case {
    const char* name;
    bool platformIsBody;  // kinematic body, else static geometry
    bool ignored;
    float restY;
  };
  const Case cases[] = {
      {"static, touching", false, false, 4.5f},
      {"static, ignored", false, true, 0.5f},
      {"kinematic, touching", true, false, 4.5f},
      {"kinematic, ignored", true, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    engine::InstallPhysics();
    Ground();
    auto* platform = Box("Platform", {0, 3.5f, 0}, {4, 1, 4});
    if (c.platformIsBody) Body(platform, true);
    auto* platformLog = platform->AddComponent<EventLog>();
    auto* ball = Sphere("Ball", {0, 7, 0}, 0.5f);
    Body(ball);
    auto* ballLog = ball->AddComponent<EventLog>();
    if (c.ignored) Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(platform));
    EXPECT_EQ(Physics::GetIgnoreCollision(ColliderOf(platform), ColliderOf(ball)), c.ignored);
    Frames(200);
    EXPECT_NEAR(Y(ball), c.restY, 0.05f);
    EXPECT_EQ(platformLog->events.empty(), c.ignored);
    EXPECT_EQ(ballLog->Count("CollisionEnter:Platform"), c.ignored ? 0 : 1);
    if (c.ignored) EXPECT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, &hit, Physics::kInfinity, Physics::kAllLayers, ball));
    EXPECT_EQ(hit.gameObject(), platform);
  }
}

// Ignoring a pair that touches now ends it: the resting ball drops through
// with one Exit and no Stay after it; lifting the ignore makes them touch again.
TEST_F(IgnoreCollisionTest, IgnoringATouchingPairEndsItAndLiftingItRestoresIt) {
  Ground();
  auto* platform = Box("Platform", {0, 3.5f, 0}, {4, 1, 4});
  Body(platform, true);
  auto* ball = Sphere("Ball", {0, 5, 0}, 0.5f);
  Body(ball);
  auto* ballLog = ball->AddComponent<EventLog>();
  Frames(100);
  ASSERT_NEAR(Y(ball), 4.5f, 0.05f);

  Physics::IgnoreCollision(ColliderOf(platform), ColliderOf(ball));
  ballLog->events.clear();
  Frames(100);
  EXPECT_NEAR(Y(ball), 0.5f, 0.05f);
  EXPECT_EQ(ballLog->Count("CollisionExit:Platform"), 1);
  EXPECT_EQ(ballLog->events.front(), "CollisionExit:Platform");
  EXPECT_EQ(ballLog->Count("CollisionStay:Platform"), 0);

  Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(platform), false);
  EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(ball), ColliderOf(platform)));
  ball->transform()->SetPosition({0, 6, 0});
  ball->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
  Frames(100);
  EXPECT_NEAR(Y(ball), 4.5f, 0.05f);
}

// A trigger ignored by another reports nothing of it while a guest still
// triggers it; lifted, the pair reports at the next step. The ghost is a
// trigger of its own on a kinematic body, the guest a solid body.
TEST_F(IgnoreCollisionTest, AnIgnoredTriggerReportsNothingUntilLifted) {
  auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneLog = zone->AddComponent<EventLog>();
  auto* ghost = Sphere("Ghost", {0, 0, 0}, 0.4f, true);
  Body(ghost, true);
  auto* guest = Sphere("Guest", {0, 0.5f, 0}, 0.4f);
  Body(guest, true);
  Physics::IgnoreCollision(ColliderOf(zone), ColliderOf(ghost));
  Frames(3);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Guest", "TriggerStay:Guest", "TriggerStay:Guest"}));
  Physics::IgnoreCollision(ColliderOf(zone), ColliderOf(ghost), false);
  zoneLog->events.clear();
  Frames(1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ghost"), 1);
}

// A body of two child colliders, Low under High, dropped on the ground. With
// Low ignoring the ground it sinks in until High lands: its sibling still
// collides, and the ground hears only of High.
TEST_F(IgnoreCollisionTest, OneChildOfABodyIgnoredWhileItsSiblingCollides) {
  for (bool ignoreLow : {false, true}) {
    SCOPED_TRACE(ignoreLow ? "Low ignored" : "both collide");
    engine::Engine::Reset();
    engine::InstallPhysics();
    auto* ground = Ground();
    auto* groundLog = ground->AddComponent<EventLog>();
    auto* rack = engine::GameObject::Create("Rack");
    rack->transform()->SetPosition({0, 5, 0});
    auto* low = Box("Low", {0, 0, 0}, {1, 1, 1});
    low->transform()->SetParent(rack->transform(), false);
    low->transform()->SetLocalPosition({0, -1, 0});
    auto* high = Box("High", {0, 0, 0}, {1, 1, 1});
    high->transform()->SetParent(rack->transform(), false);
    high->transform()->SetLocalPosition({0, 1, 0});
    Body(rack)->SetFreezeRotation(true);
    if (ignoreLow) Physics::IgnoreCollision(ColliderOf(low), ColliderOf(ground));
    Frames(200);
    // Low's bottom on the ground (y 1.5), or High's (y -0.5).
    EXPECT_NEAR(Y(rack), ignoreLow ? -0.5f : 1.5f, 0.05f);
    EXPECT_EQ(groundLog->Count("CollisionEnter:Low"), ignoreLow ? 0 : 1);
    EXPECT_EQ(groundLog->Count("CollisionEnter:High"), ignoreLow ? 1 : 0);
  }
}

// Set while one side is inactive or disabled, the pairing holds once it is
// back in the world.
TEST_F(IgnoreCollisionTest, ThePairingLastsThroughDeactivationAndDisabling) {
  for (bool deactivate : {true, false}) {
    SCOPED_TRACE(deactivate ? "object inactive" : "collider disabled");
    engine::Engine::Reset();
    engine::InstallPhysics();
    auto* ground = Ground();
    auto* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
    Body(ball);
    if (deactivate)
      ball->SetActive(false);
    else
      ColliderOf(ball)->SetEnabled(false);
    Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(ground));
    Frames(2);
    if (deactivate)
      ball->SetActive(true);
    else
      ColliderOf(ball)->SetEnabled(true);
    Frames(60);
    EXPECT_LT(Y(ball), -1.0f);  // fell through the ground
  }
}

// Destroying either side, at the end of the frame or at once, in contact or
// not, leaves no trace: the survivor collides with what comes next and forgets
// the pairing.
TEST_F(IgnoreCollisionTest, DestroyingEitherSideIsSafe) {
  for (int which = 0; which < 4; ++which) {
    SCOPED_TRACE(which);
    engine::Engine::Reset();
    engine::InstallPhysics();
    auto* ground = Ground();
    auto* platform = Box("Platform", {0, 1, 0}, {4, 1, 4});
    auto* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
    Body(ball);
    Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(platform));
    Physics::IgnoreCollision(ColliderOf(ball), ColliderOf(ground));
    Frames(5);  // inside the platform, ignored
    engine::GameObject* victim = which % 2 ? ball : platform;
    if (which < 2)
      engine::Destroy(victim);
    else
      engine::DestroyImmediate(victim);
    Frames(5);
    engine::GameObject* survivor = which % 2 ? platform : ball;
    auto* newcomer = Sphere("Newcomer", {10, 5, 10}, 0.5f);
    Body(newcomer);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(survivor), ColliderOf(newcomer)));
    if (survivor == ball) EXPECT_TRUE(Physics::GetIgnoreCollision(ColliderOf(ball), ColliderOf(ground)));
    engine::DestroyImmediate(survivor);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(ground), ColliderOf(newcomer)));
    Frames(150);
    EXPECT_NEAR(Y(newcomer), 0.5f, 0.05f);
  }
}

TEST_F(IgnoreCollisionTest, NullOrTheSameColliderTwiceDoesNothing) {
  auto* box = Box("Box", {0, 0, 0}, {1, 1, 1});
  Physics::IgnoreCollision(ColliderOf(box), nullptr);
  Physics::IgnoreCollision(nullptr, ColliderOf(box));
  Physics::IgnoreCollision(ColliderOf(box), ColliderOf(box));
  EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(box), ColliderOf(box)));
  EXPECT_FALSE(Physics::GetIgnoreCollision(nullptr, ColliderOf(box)));
}

}  // namespace
}  // namespace physicstest
