// Agents on a baked mesh: walking, stopping, projecting destinations,
// toggling, warping and the change of the current mesh.
#include "NavigationTestSupport.h"

#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/navigation/NavMesh.h"

namespace navtest {
namespace {

// Drives agents through whole engine ticks and checks where they end up. Each case bakes a floor
// where it needs one, places agents, gives them destinations and steps the engine at 0.02 s a
// frame, so 50 frames are one second. Agents are given at least one frame before their position on
// the mesh is checked, since joining it may move the transform. The fixture adds nothing of its
// own: meshes, scenes and agents live in the global engine, which the base class resets around
// every case.
class NavMeshAgentTest : public NavigationTest {};

TEST_F(NavMeshAgentTest, ReachesTheDestinationAtItsSpeedAndStops) {
  FlatScene("Flat");
  auto* a = Agent("Wolf", {-10, 0, 0}, 5);
  Frames(1);
  ASSERT_TRUE(a->isOnNavMesh());
  ASSERT_TRUE(a->SetDestination({10, 0, 0}));
  Vector3 last = a->transform()->position();
  float fastest = 0;
  int frames = 0;
  // The limit of 400 frames (8 s) only keeps an agent that never arrives from looping forever; the
  // tighter bound on `frames` below judges the time, 20 / 5 / 0.02 * 1.6 = 320 frames.
  for (; frames < 400 && a->hasPath(); ++frames) {
    Frames(1);
    const Vector3 now = a->transform()->position();
    // Distance per frame over the frame time gives the speed actually walked: at 5 units a second
    // a frame covers 0.1.
    fastest = std::max(fastest, FlatDistance(now, last) / 0.02f);
    last = now;
  }
  EXPECT_TRUE(!a->hasPath());
  EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, 0}), 0.1f);
  EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.25f);  // on the floor
  EXPECT_LE(fastest, 5.0f * 1.01f);
  EXPECT_GT(fastest, 4.5f);                                 // it did get up to speed
  EXPECT_LT(frames, static_cast<int>(20 / 5.0f / 0.02f * 1.6f));  // roughly 4 s for 20 units
  const Vector3 stopped = a->transform()->position();
  Frames(30);
  EXPECT_EQ(a->transform()->position(), stopped);
  EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));
}

// The agent's flags from scene fields: a field given sets its flag, one left
// out keeps what the agent had; a copy keeps them all.
TEST_F(NavMeshAgentTest, FlagsFromFieldsAndCopiesKeepTheirValues) {
  struct Row {
    const char* fields;
    bool braking, position, rotation;
  };
  // The empty row pins the defaults, all three true. Numbers must read as flags too, 0 as false
  // and 1 as true.
  const Row rows[] = {
      {R"({})", true, true, true},
      {R"({"autoBraking": false})", false, true, true},
      {R"({"updatePosition": false, "updateRotation": 0})", true, false, false},
      {R"({"autoBraking": true, "updatePosition": true, "updateRotation": false})", true, true, false},
      {R"({"autoBraking": 0, "updatePosition": 1})", false, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.fields);
    // Built without the Agent helper, which would set the speed to 5 and hide the default of 3.5
    // checked below.
    auto* a = engine::GameObject::Create("Agent")->AddComponent<engine::NavMeshAgent>();
    a->ReadFields(engine::FieldReader(nlohmann::json::parse(r.fields)));
    // Set before the copy is made in the loop header, so the copy has to carry over state that
    // came from a call and not from a field.
    a->SetIsStopped(true);
    for (auto* agent : {a, engine::Instantiate(a->gameObject())->GetComponent<engine::NavMeshAgent>()}) {
      ASSERT_NE(agent, nullptr);
      EXPECT_EQ(agent->autoBraking(), r.braking);
      EXPECT_EQ(agent->updatePosition(), r.position);
      EXPECT_EQ(agent->updateRotation(), r.rotation);
      EXPECT_TRUE(agent->isStopped());
      EXPECT_FLOAT_EQ(agent->speed(), 3.5f);
    }
  }
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkEarly) {
  FlatScene("Flat");
  auto* a = Agent("Beast", {0, 0, 0}, 10);
  a->SetStoppingDistance(4);
  Frames(1);
  a->SetDestination({15, 0, 0});
  Frames(300);
  EXPECT_FALSE(a->hasPath());
  const float d = FlatDistance(a->transform()->position(), {15, 0, 0});
  // Stopping 4 short of x = 15 means halting near x = 11. The lower bound leaves up to one unit
  // for braking and fails if the agent walks on to the destination.
  EXPECT_LE(d, 4.05f);
  EXPECT_GT(d, 3.0f);
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshIsProjectedOrIgnored) {
  FlatScene("Flat", 20);
  auto* a = Agent("Wolf", {0, 0, 0});
  Frames(1);
  // Captured from here on, so that the check at the end proves refused destinations are turned
  // down silently.
  engine::LogCapture log;
  // Just past the edge and a little above it (a jumping target): projected.
  EXPECT_TRUE(a->SetDestination({10.5f, 2, 0}));
  // The floor is 20 wide and ends at x = 10, so the stored destination must lie inside that edge,
  // not at the 10.5 asked for.
  EXPECT_LT(a->destination().x, 10.0f);
  EXPECT_NEAR(a->destination().y, 0.0f, 0.25f);
  // Far away: ignored, the old destination kept.
  const Vector3 before = a->destination();
  EXPECT_FALSE(a->SetDestination({500, 0, 500}));
  EXPECT_FALSE(a->SetDestination({0, -100, 0}));
  EXPECT_EQ(a->destination(), before);
  Frames(100);
  EXPECT_GT(a->transform()->position().x, 8.0f);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheTransformAlone) {
  FlatScene("Flat");
  auto* a = Agent("Wolf", {0, 0, 0});
  Frames(1);
  a->SetDestination({10, 0, 0});
  // In 20 frames (0.4 s) at most 2 of the 10 units are walked, so the agent is disabled in
  // mid-path.
  Frames(20);
  a->SetEnabled(false);
  const Vector3 at = a->transform()->position();
  Frames(30);
  EXPECT_EQ(a->transform()->position(), at);
  EXPECT_EQ(a->velocity(), Vector3(0, 0, 0));

  // Moved by hand while disabled, it starts from there when enabled again,
  // with its old path forgotten.
  a->transform()->SetPosition({-5, 0, 3});
  a->SetEnabled(true);
  Frames(10);
  EXPECT_NEAR(FlatDistance(a->transform()->position(), {-5, 0, 3}), 0.0f, 1e-3f);
  EXPECT_FALSE(a->hasPath());
}

TEST_F(NavMeshAgentTest, TogglingEveryFrameWhileChasing) {
  // An idle state that disables the agent and a chase state that enables it
  // and sets the destination again, within the same frame.
  FlatScene("Flat");
  auto* a = Agent("Wolf", {0, 0, 0}, 5);
  Frames(1);
  // 10 units at speed 5 take 100 frames, which leaves 50 for speeding up; the agent arrives in
  // time only if the toggling does not keep costing it its progress.
  for (int i = 0; i < 150; ++i) {  // 2 s of walking and some speeding up
    a->SetEnabled(false);
    a->SetEnabled(true);
    a->SetDestination({10, 0, 0});
    Frames(1);
  }
  EXPECT_LT(FlatDistance(a->transform()->position(), {10, 0, 0}), 0.2f);
}

TEST_F(NavMeshAgentTest, SnapsOntoTheMeshWhenItAppearsAboveIt) {
  FlatScene("Flat");
  auto* spawned = Agent("Spawned", {3, 2, 3});  // spawn point + 2
  auto* lost = Agent("Lost", {300, 0, 0});
  Frames(1);
  EXPECT_TRUE(spawned->isOnNavMesh());
  EXPECT_NEAR(spawned->transform()->position().y, 0.0f, 0.25f);
  EXPECT_FALSE(lost->isOnNavMesh());
  EXPECT_EQ(lost->transform()->position(), Vector3(300, 0, 0));
  // Fails only if the call succeeds and the agent is on the mesh as well; the return value alone
  // is left open for an agent that is off it.
  EXPECT_FALSE(lost->SetDestination({0, 0, 0}) && lost->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, WarpMovesAtOnce) {
  FlatScene("Flat");
  auto* a = Agent("Wolf", {0, 0, 0});
  Frames(1);
  a->SetDestination({10, 0, 0});
  EXPECT_TRUE(a->Warp({-8, 0, -8}));
  EXPECT_FALSE(a->hasPath());
  // A path that outlived the warp would show here, as the agent would set off again towards x =
  // 10.
  Frames(5);
  EXPECT_NEAR(FlatDistance(a->transform()->position(), {-8, 0, -8}), 0.0f, 1e-3f);
  EXPECT_FALSE(a->Warp({400, 0, 0}));
}

TEST_F(NavMeshAgentTest, NewestSceneMeshIsCurrentAndAgentsMoveOntoIt) {
  engine::Scene* first = FlatScene("First", 40, 0);
  auto* a = Agent("Beast", {2, 0, 2});
  Frames(2);
  ASSERT_NEAR(a->transform()->position().y, 0.0f, 0.25f);

  engine::Scene* second = FlatScene("Second", 40, 3);  // loaded over the first
  Frames(1);
  EXPECT_TRUE(a->isOnNavMesh());
  EXPECT_NEAR(a->transform()->position().y, 3.0f, 0.25f);
  EXPECT_TRUE(a->SetDestination({5, 3, 2}));
  Frames(100);
  EXPECT_LT(FlatDistance(a->transform()->position(), {5, 3, 2}), 0.2f);

  // Unloading the newest brings the older mesh back.
  (void)first;
  // Tells the navigation system directly and does not unload the scene through the scene manager,
  // so the drop back to height 0 comes from the change of mesh.
  engine::NavigationSystem::Get().OnSceneUnloaded(*second);
  Frames(1);
  EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.25f);
  EXPECT_EQ(engine::NavigationSystem::Get().meshCount(), 1);
}

TEST_F(NavMeshAgentTest, ManyAgentsWalkAtOnce) {
  FlatScene("Flat", 80);
  std::vector<engine::NavMeshAgent*> agents;
  // 16 columns and 8 rows, 4 apart: x runs from -30 to 30 and z from -30 to -2. Walking 20 along z
  // ends at 18 at most, well inside the floor's edge at 40.
  for (int i = 0; i < 128; ++i)
    agents.push_back(Agent("A" + std::to_string(i), {float(i % 16) * 4 - 30, 0, float(i / 16) * 4 - 30}));
  Frames(1);
  for (auto* a : agents) {
    ASSERT_TRUE(a->isOnNavMesh());
    a->SetDestination(a->transform()->position() + Vector3(0, 0, 20));
  }
  // 20 units at speed 5 take 200 frames; the other 50 are for speeding up and for agents getting
  // in each other's way. Up to 7 of the 128 may still be walking.
  Frames(250);
  int arrived = 0;
  for (auto* a : agents) arrived += !a->hasPath();
  EXPECT_GT(arrived, 120);
}

TEST_F(NavMeshAgentTest, DestroyedAgentsAndMeshlessFramesAreHarmless) {
  auto* early = Agent("Early", {0, 0, 0});
  EXPECT_FALSE(early->SetDestination({1, 0, 0}));  // no mesh yet
  Frames(2);
  FlatScene("Flat");
  auto* a = Agent("Wolf", {0, 0, 0});
  Frames(1);
  a->SetDestination({5, 0, 0});
  // One agent goes with a path under way and at the end of the frame, the other at once, between
  // ticks. The single object left at the end is the floor.
  engine::Destroy(a->gameObject());
  engine::DestroyImmediate(early->gameObject());
  Frames(3);
  EXPECT_EQ(engine::Engine::Get().objectCount(), 1u);
}

TEST_F(NavMeshAgentTest, SamplePositionAndPaths) {
  FlatScene("Flat", 20);
  engine::NavMeshHit hit;
  ASSERT_TRUE(engine::NavMesh::SamplePosition({1, 1, 1}, &hit, 2));
  EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
  EXPECT_NEAR(hit.distance, 1.0f, 0.25f);
  // 5 above the floor is out of the range of 2, while the point 1 above it was found at a distance
  // of about 1.
  EXPECT_FALSE(engine::NavMesh::SamplePosition({1, 5, 1}, &hit, 2));
  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, engine::NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  ASSERT_GE(path.corners.size(), 2u);
  EXPECT_NEAR(path.corners.back().x, 5.0f, 0.1f);
}

}  // namespace
}  // namespace navtest
