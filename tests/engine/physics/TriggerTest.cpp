// Trigger and collision callbacks: which pairs report, in which phases, and
// the ends of pairs whose collider goes away.
#include "PhysicsTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace physicstest {
namespace {

// Each test builds a small scene, advances it with Frames and compares the strings the EventLogs
// collected, which read as phase, colon, name of the other object. Tests that need just one zone
// and one ball share SetUpZone; the others create their own objects.
class TriggerTest : public PhysicsTest {
 protected:
  // A trigger zone at the origin and a kinematic ball 3 to its left.
  void SetUpZone() {
    // Sizes are full widths, so the zone spans -1 to 1 on x and the ball's right edge at -2.6
    // starts well clear of it. The zone has no body of its own: the ball's kinematic body is what
    // lets the pair report at all.
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zoneLog = zone->AddComponent<EventLog>();
    ball = Sphere("Ball", {-3, 0, 0}, 0.4f);
    Body(ball, true);
    ballLog = ball->AddComponent<EventLog>();
  }
  // Null until SetUpZone runs. A test that resets the engine must call SetUpZone again before
  // using these, since they still point at the objects of the engine before.
  engine::GameObject* zone = nullptr;
  engine::GameObject* ball = nullptr;
  EventLog* zoneLog = nullptr;
  EventLog* ballLog = nullptr;
};

TEST_F(TriggerTest, EnterStayExitWithAKinematicBodyOnBothSides) {
  SetUpZone();
  Frames(2);
  EXPECT_TRUE(zoneLog->events.empty());

  ball->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"TriggerEnter:Ball"}));
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"TriggerEnter:Zone"}));
  Frames(3);
  EXPECT_EQ(zoneLog->Count("TriggerStay:Ball"), 3);
  EXPECT_EQ(ballLog->Count("TriggerStay:Zone"), 3);

  ball->transform()->SetPosition({5, 0, 0});  // teleported out
  Frames(1);
  EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Ball");
  EXPECT_EQ(ballLog->events.back(), "TriggerExit:Zone");
  Frames(3);
  EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
  // One Enter, three Stays and one Exit: the step that reports the Exit adds no Stay, and the
  // frames after it add nothing.
  EXPECT_EQ(zoneLog->events.size(), 5u);
}

// One step's events come pair by pair in the order of the colliders'
// creation, every Enter and Stay before the Exits.
TEST_F(TriggerTest, AStepsEventsComeInTheOrderOfThePairs) {
  auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  auto* log = zone->AddComponent<EventLog>();
  std::vector<engine::GameObject*> balls;
  for (int i = 0; i < 5; ++i) {
    // Odd balls start inside the zone, even ones 5 to its left.
    balls.push_back(Sphere("B" + std::to_string(i), {i % 2 ? 0.0f : -5.0f, 0, 0}, 0.3f));
    Body(balls.back(), true);
  }
  Frames(1);  // B1 and B3 inside
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:B1", "TriggerEnter:B3"}));
  log->events.clear();
  // The moves are made in the order 4, 1, 0, 3, 2, so a log sorted 0, 2, 4 and then 1, 3 can't
  // come from the order in which the balls were moved.
  balls[4]->transform()->SetPosition({0, 0, 0.5f});
  balls[1]->transform()->SetPosition({5, 0, 0});
  balls[0]->transform()->SetPosition({0, 0.5f, 0});
  balls[3]->transform()->SetPosition({5, 0, 0});
  balls[2]->transform()->SetPosition({0, -0.5f, 0});
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:B0", "TriggerEnter:B2", "TriggerEnter:B4",
                                                   "TriggerExit:B1", "TriggerExit:B3"}));
  log->events.clear();
  balls[2]->transform()->SetPosition({5, 0, 0});
  balls[3]->transform()->SetPosition({0, 0, 0});
  Frames(1);
  // B3's Enter falls between the Stays of B0 and B4: new and continuing pairs share one order, and
  // just the Exits are held back to the end.
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerStay:B0", "TriggerEnter:B3", "TriggerStay:B4",
                                                   "TriggerExit:B2"}));
}

// A callback that ends pairs in the middle of a step's events: a pair
// already told of gets its Exit at once, a pair still to come gets its Exit
// instead of its Stay, and the rest of the step goes on in order.
TEST_F(TriggerTest, ACallbackEndingPairsMidStepKeepsTheRestInOrder) {
  class Remover : public engine::Behaviour {
   public:
    std::vector<engine::Collider*> targets;
    void OnTriggerStay(engine::Collider*) override {
      for (auto* c : targets) c->SetEnabled(false);
      // Emptied so that the removal happens once. Otherwise B2's Stay in the last step would
      // disable B3 again, just when its new Enter is expected.
      targets.clear();
    }
  };
  auto* zone = Box("Zone", {0, 0, 0}, {4, 2, 2}, true);
  auto* log = zone->AddComponent<EventLog>();
  std::vector<engine::GameObject*> balls;
  for (int i = 0; i < 5; ++i) {
    // Centres run from -1.5 to 1.5 in steps of 0.75. With radius 0.3 all five fit in the zone,
    // which reaches 2 each way, and neighbours stay 0.15 apart.
    balls.push_back(Sphere("B" + std::to_string(i), {-1.5f + 0.75f * static_cast<float>(i), 0, 0}, 0.3f));
    Body(balls.back(), true);
  }
  Frames(1);
  ASSERT_EQ(log->events.size(), 5u);
  log->events.clear();

  // B2 sits in the middle of the order: when its Stay arrives, B0 has been told of this step and
  // B3 has not. Disabling both covers the two cases in one callback, while B4, moved away below,
  // ends in the ordinary way.
  auto* remover = balls[2]->AddComponent<Remover>();
  remover->targets = {balls[0]->GetComponent<engine::Collider>(), balls[3]->GetComponent<engine::Collider>()};
  balls[4]->transform()->SetPosition({9, 0, 0});
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerStay:B0", "TriggerStay:B1", "TriggerStay:B2",
                                                   "TriggerExit:B0", "TriggerExit:B3", "TriggerExit:B4"}));
  // The zone's pairs with B1 and B2 are left; pairs ended inside the callback must not linger in
  // the count.
  EXPECT_EQ(engine::PhysicsWorld::Get().touchingPairCount(), 2);

  log->events.clear();
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerStay:B1", "TriggerStay:B2"}));
  log->events.clear();
  // B3 never moved, but its old pair ended when it was disabled, so it comes back with an Enter
  // and not a Stay.
  balls[3]->GetComponent<engine::Collider>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerStay:B1", "TriggerStay:B2", "TriggerEnter:B3"}));
}

TEST_F(TriggerTest, StayIsReportedEveryFixedStep) {
  SetUpZone();
  ball->transform()->SetPosition({0, 0, 0});
  // Uses up the Enter, so that each of the five steps below brings a Stay.
  Frames(1);
  engine::Engine::Get().Tick(0.1f);  // five fixed steps in one frame
  EXPECT_EQ(zoneLog->Count("TriggerStay:Ball"), 5);
}

TEST_F(TriggerTest, OccupantThatGoesAwayEndsThePairAtOnce) {
  struct Case {
    const char* name;
    // The lambdas in the table capture nothing, so they convert to a plain function pointer.
    void (*remove)(engine::GameObject*);
  };
  const Case cases[] = {
      {"destroyed", [](engine::GameObject* g) { engine::Destroy(g); }},
      {"destroyed at once", [](engine::GameObject* g) { engine::DestroyImmediate(g); }},
      {"deactivated", [](engine::GameObject* g) { g->SetActive(false); }},
      {"collider disabled", [](engine::GameObject* g) { g->GetComponent<engine::Collider>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row starts from a fresh engine, so neither objects nor touching pairs carry over from
    // the row before.
    engine::Engine::Reset();
    engine::InstallPhysics();
    SetUpZone();
    ball->transform()->SetPosition({0, 0, 0});
    Frames(2);
    ASSERT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    // In the destroying rows ball dangles once the object is gone, so the checks below read only
    // the zone's log and the world.
    c.remove(ball);
    // The other three rows run no frame before the check, which shows that their Exit is sent from
    // within the call. The name is wrapped in a string because comparing two char pointers would
    // compare addresses.
    if (std::string(c.name) == "destroyed") Frames(1);  // gone at the end of the frame
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit:Ball");
    Frames(3);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);
    EXPECT_EQ(engine::PhysicsWorld::Get().touchingPairCount(), 0);
  }
}

TEST_F(TriggerTest, TriggerMadeOverlappingReportsEnterAtTheNextStep) {
  auto* body = Sphere("Body", {0, 0, 0}, 0.5f);
  Body(body, true);
  Frames(2);
  auto* zone = Box("Zone", {0, 0, 0}, {3, 3, 3}, true);
  auto* log = zone->AddComponent<EventLog>();
  EXPECT_TRUE(log->events.empty());
  // Had creating the zone already begun the pair, this step would log a Stay instead of an Enter.
  Frames(1);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:Body"}));
}

TEST_F(TriggerTest, WhichPairsReport) {
  // A trigger zone meets one other collider; as in the reference engine, an
  // event needs a rigid body (kinematic or dynamic) on at least one side.
  enum Kind { None, Kinematic, Dynamic };
  // In the table, reports is true exactly when at least one of the two bodies is not None; whether
  // the other collider is a trigger makes no difference.
  struct Case {
    const char* name;
    Kind zoneBody;
    bool otherTrigger;
    Kind otherBody;
    bool reports;
  };
  const Case cases[] = {
      {"static zone, static solid", None, false, None, false},
      {"static zone, kinematic solid", None, false, Kinematic, true},
      {"static zone, dynamic solid", None, false, Dynamic, true},
      {"static zone, static trigger", None, true, None, false},
      {"static zone, kinematic trigger", None, true, Kinematic, true},
      {"static zone, dynamic trigger", None, true, Dynamic, true},
      {"kinematic zone, static solid", Kinematic, false, None, true},
      {"dynamic zone, static solid", Dynamic, false, None, true},
      {"kinematic zone, kinematic solid", Kinematic, false, Kinematic, true},
      {"kinematic zone, static trigger", Kinematic, true, None, true},
  };
  auto body = [this](engine::GameObject* go, Kind k) {
    // None adds no body and leaves the collider static. Gravity is off so that a dynamic body does
    // not fall during the three steps.
    if (k != None) Body(go, k == Kinematic)->SetUseGravity(false);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    engine::InstallPhysics();
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    body(zone, c.zoneBody);
    auto* log = zone->AddComponent<EventLog>();
    auto* other = Sphere("Other", {0, 0, 0}, 0.5f, c.otherTrigger);
    body(other, c.otherBody);
    auto* otherLog = other->AddComponent<EventLog>();
    Frames(3);
    EXPECT_EQ(log->Count("TriggerEnter:Other"), c.reports ? 1 : 0);
    EXPECT_EQ(log->Count("TriggerStay:Other"), c.reports ? 2 : 0);
    EXPECT_EQ(otherLog->Count("TriggerEnter:Zone"), c.reports ? 1 : 0);
    // A pair that may not report is not counted as touching either, though the shapes overlap.
    EXPECT_EQ(engine::PhysicsWorld::Get().touchingPairCount(), c.reports ? 1 : 0);
  }
}

TEST_F(TriggerTest, TheWaterOfAMapPairsWithNoneOfItsStaticColliders) {
  // The basin of "mapThxg" is a static trigger sunk into the static ground:
  // alone, it reports nothing; a kinematic body wading in is reported.
  auto op = engine::Engine::Get().scenes().LoadSceneAsync("mapThxg");
  ASSERT_NE(op, nullptr);
  // Loading advances with the frames. The limit of five turns a load that never finishes into a
  // failed assertion instead of an endless loop.
  for (int i = 0; i < 5 && !op->isDone(); ++i) Frames(1);
  ASSERT_TRUE(op->isDone());
  engine::GameObject* water = engine::GameObject::Find("Water");
  ASSERT_NE(water, nullptr);
  auto* log = water->AddComponent<EventLog>();
  Frames(5);
  // The streamed message is evaluated only on failure, so front() is never called on an empty log.
  EXPECT_TRUE(log->events.empty()) << log->events.front();
  EXPECT_EQ(engine::PhysicsWorld::Get().touchingPairCount(), 0);

  // Placed at the centre of the water's bounds, so the test does not depend on where the map puts
  // it.
  auto* wader = Sphere("Wader", water->GetComponent<engine::Collider>()->bounds().center, 0.4f);
  Body(wader, true);
  Frames(2);
  EXPECT_EQ(log->events, (std::vector<std::string>{"TriggerEnter:Wader", "TriggerStay:Wader"}));
}

TEST_F(TriggerTest, ChildTriggerReportsToItsObjectAndItsBody) {
  // The player's body with a child trigger (its "WuqR" sensor) entering a
  // static zone.
  auto* player = Sphere("Player", {-5, 0, 0}, 0.5f);
  auto* rb = Body(player, true);
  (void)rb;
  auto* playerLog = player->AddComponent<EventLog>();
  auto* sensor = Sphere("WuqR", {0, 0, 0}, 0.3f, true);
  sensor->SetTag("WuqR");
  // With false the local position is kept, so the sensor lands on the player at x = -5 and not in
  // the zone at the origin. As a child it joins the player's body.
  sensor->transform()->SetParent(player->transform(), false);
  auto* sensorLog = sensor->AddComponent<EventLog>();
  auto* zone = Box("Npc", {0, 0, 0}, {2, 2, 2}, true);
  auto* zoneLog = zone->AddComponent<EventLog>();

  Frames(2);
  EXPECT_TRUE(zoneLog->events.empty());  // the sensor never pairs with its own body
  player->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:WuqR"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Player"), 1);  // the body's own solid collider
  // Events go up from the sensor to the body's object but not down: the player's own collider
  // entering adds nothing here.
  EXPECT_EQ(sensorLog->Count("TriggerEnter:Npc"), 1);
  EXPECT_EQ(playerLog->Count("TriggerEnter:Npc"), 2);  // its own collider and its sensor's
}

TEST_F(TriggerTest, LayerMatrixSeparatesPairs) {
  SetUpZone();
  ball->SetLayer(9);
  zone->SetLayer(10);
  engine::Physics::IgnoreLayerCollision(9, 10);
  ball->transform()->SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_TRUE(zoneLog->events.empty());
  engine::Physics::IgnoreLayerCollision(9, 10, false);
  // Nothing has moved since the layers were separated, so the step itself has to take up the pair
  // again.
  Frames(1);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
}

TEST_F(TriggerTest, CallbackThatDestroysItsOtherPartyIsSafe) {
  // A projectile that removes what it hits at once, and itself.
  class Killer : public engine::Behaviour {
   public:
    void OnTriggerEnter(engine::Collider* o) override {
      engine::DestroyImmediate(o->gameObject());
      // Destroys the object this callback is running on, so nothing may touch the component after
      // this line.
      engine::DestroyImmediate(gameObject());
    }
  };
  for (int i = 0; i < 3; ++i) {
    // Centres at 0, 0.1 and 0.2 with radius 0.5 all overlap the bolt, so three Enters fall due in
    // the same step.
    auto* target = Sphere("Target" + std::to_string(i), {float(i) * 0.1f, 0, 0}, 0.5f);
    Body(target, true);
  }
  auto* bolt = Sphere("Bolt", {0, 0, 0}, 0.5f, true);
  Body(bolt, true);
  bolt->AddComponent<Killer>();
  Frames(3);
  // Four objects less one target and the bolt. A further Enter delivered to the destroyed bolt
  // would have taken another target with it.
  EXPECT_EQ(engine::Engine::Get().objectCount(), 2u);
}

TEST_F(TriggerTest, ExceptionInACallbackIsContained) {
  class Thrower : public engine::Behaviour {
   public:
    void OnTriggerEnter(engine::Collider*) override { throw std::runtime_error("boom"); }
  };
  engine::LogCapture log;
  SetUpZone();
  zone->AddComponent<Thrower>();
  ball->transform()->SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_TRUE(log.Contains("boom"));
  // The throw on the zone's side costs the ball neither its Enter nor the pair: the second step
  // goes on to a normal Stay.
  EXPECT_EQ(ballLog->Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(zoneLog->Count("TriggerStay:Ball"), 1);
}

TEST_F(TriggerTest, CollisionCallbacksCarryTheContact) {
  Ground();
  auto* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
  Body(ball);
  auto* log = ball->AddComponent<EventLog>();
  Frames(60);
  // Exactly one Enter also means the ball did not bounce clear and land again.
  ASSERT_EQ(log->Count("CollisionEnter:Ground"), 1);
  EXPECT_GT(log->Count("CollisionStay:Ground"), 0);
  ASSERT_FALSE(log->collisions.empty());
  const engine::Collision& c = log->collisions[0];
  EXPECT_EQ(c.gameObject->name(), "Ground");
  // Null because the ground has no body; the object has to be reached through gameObject.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_GT(c.contactCount(), 0);
  EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground towards the ball

  ball->GetComponent<engine::Rigidbody>()->Teleport({0, 10, 0});
  Frames(1);
  EXPECT_EQ(log->Count("CollisionExit:Ground"), 1);
}

TEST_F(TriggerTest, KinematicBodiesDoNotCollideWithStaticGeometry) {
  Ground();
  // The ball's lowest point is at -0.1, sunk into the ground from the start.
  auto* creature = Sphere("Creature", {0, 0.4f, 0}, 0.5f);
  Body(creature, true);
  auto* log = creature->AddComponent<EventLog>();
  Frames(5);
  EXPECT_TRUE(log->events.empty());
  // Compared exactly: if the overlap were resolved, the ball would be pushed up towards 0.5.
  EXPECT_EQ(creature->transform()->position().y, 0.4f);
}

}  // namespace
}  // namespace physicstest
