// Baking a scene's walkable geometry: what is walkable, what blocks.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "NavigationTestSupport.h"
#include "engine/core/Resources.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsModule.h"

namespace navtest {
namespace {

class BakeTest : public NavigationTest {};

TEST_F(BakeTest, ObstaclesAreCarvedOutOfTheFloor) {
  engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("Walled");
  auto* ground = engine::Engine::Get().CreateGameObject("Ground", scene);
  // The box is 1 high, so its center at -0.5 puts the floor's surface at y = 0. It reaches from
  // -15 to 15 in x and z.
  ground->transform()->SetPosition({0, -0.5f, 0});
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->SetSize({30, 1, 30});
  box->SetWalkable(true);
  // A wall across the middle, open at z > 8.
  auto* wall = engine::Engine::Get().CreateGameObject("Wall", scene);
  // Centered on z = -4 and 24 long, the wall runs from -16 to 8. It passes the floor's edge at
  // -15, so the only way round is at the other end.
  wall->transform()->SetPosition({0, 1.5f, -4});
  auto* w = wall->AddComponent<engine::BoxCollider>();
  w->SetSize({1, 3, 24});
  w->SetNavObstacle(true);
  ASSERT_TRUE(engine::NavigationSystem::Get().BakeScene(*scene));

  engine::NavMeshHit hit;
  // The wall is 0.5 thick to each side, so a search radius of 0.3 from its middle cannot reach the
  // floor beside it.
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, -4}, &hit, 0.3f));  // under the wall
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 3, -4}, &hit, 0.5f));  // nor on top of it
  engine::NavMeshPath path;
  ASSERT_TRUE(engine::NavMesh::CalculatePath({-5, 0, -4}, {5, 0, -4}, engine::NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
  // A straight path would have just its two ends as corners.
  EXPECT_GT(path.corners.size(), 2u);  // around the end of the wall
  // Every corner must be beside the wall or past its end. The wall's faces are at 0.5 and 8; the
  // smaller bounds leave some slack for the size of the cells.
  for (auto& c : path.corners) EXPECT_TRUE(c.x < -0.4f || c.x > 0.4f || c.z > 7.5f);
}

TEST_F(BakeTest, SceneWithoutWalkableGeometryKeepsTheCurrentMesh) {
  FlatScene("Map");
  // Kept as a pointer, so the check at the end is for the very same mesh and not an equal one
  // baked anew.
  const engine::NavMeshData* mesh = engine::NavigationSystem::Get().current();
  engine::Scene* ui = engine::Engine::Get().scenes().CreateScene("Host");
  auto* box = engine::Engine::Get().CreateGameObject("Crate", ui)->AddComponent<engine::BoxCollider>();
  (void)box;
  // A collider counts as floor only once it is marked walkable, and the crate is not. With nothing
  // to bake the call gives false and leaves the mesh in use alone.
  EXPECT_FALSE(engine::NavigationSystem::Get().BakeScene(*ui));
  EXPECT_EQ(engine::NavigationSystem::Get().current(), mesh);
}

TEST_F(BakeTest, SteepWalkableSurfacesAreLeftOut) {
  engine::Scene* scene = engine::Engine::Get().scenes().CreateScene("Ramp");
  auto* ramp = engine::Engine::Get().CreateGameObject("Cliff", scene);
  // Turned by 70 degrees, the slab's broad side is too steep although it is marked walkable. Its
  // upper edge then faces nearly upwards but is only 0.2 wide; a thicker slab could leave a ledge
  // to stand on.
  ramp->transform()->SetRotation(engine::math::Euler(0, 0, 70));
  auto* box = ramp->AddComponent<engine::BoxCollider>();
  box->SetSize({10, 0.2f, 10});
  box->SetWalkable(true);
  EXPECT_FALSE(engine::NavigationSystem::Get().BakeScene(*scene));
}

// Map scenes written for the case, loaded as the game loads them.
class BakeLimitsTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = std::filesystem::temp_directory_path() / ("qm-bake-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "scenes");
    engine::Resources::SetAssetRoot(root_);
  }
  void TearDown() override {
    NavigationTest::TearDown();
    engine::Resources::SetAssetRoot({});
    // Last, when the asset root no longer points to the folder.
    std::filesystem::remove_all(root_);
  }
  // A scene "Map" with a walkable floor of `size` x `size`, an obstacle at
  // `obstacleZ` and the given "navigation" members besides the lists.
  void Load(float size, double obstacleZ, const std::string& settings) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadScene reads it.
    std::ofstream(root_ / "scenes" / "Map.json")
        << R"({"objects":[{"name":"Ground","position":[0,-0.5,0],"components":[{"type":"BoxCollider","size":[)"
        << size << ",1," << size << R"(]}]},
             {"name":"Obstacles","children":[{"name":"Rock","position":[0,1,)"
        << obstacleZ << R"(],"components":[{"type":"BoxCollider","size":[1,2,1]}]}]}],
            "navigation":{"walkable":["Ground"],"obstacles":["Obstacles"])"
        << (settings.empty() ? "" : ",") << settings << "}}";
    engine::Engine::Get().scenes().LoadScene("Map");
    Frames(1);
    // A failed ASSERT leaves Load only; the calling test still goes on to its own checks.
    ASSERT_NE(engine::Engine::Get().scenes().GetSceneByName("Map"), nullptr);
    ASSERT_NE(engine::GameObject::Find("Rock"), nullptr) << "the scene loads all the same";
  }
  std::filesystem::path root_;
};

TEST_F(BakeLimitsTest, SettingsThatDoNotFitAVoxelCountAreALoadErrorNamingThem) {
  struct Case {
    const char* settings;
    const char* field;
  };
  // 1e30 is a valid number but far beyond any integer count of voxels, and 1e300 fits a double but
  // not a float. The last cases try a negative value and a wrong type.
  const Case cases[] = {{R"("agentHeight":1e30)", "'agentHeight'"},
                        {R"("agentRadius":1e30)", "'agentRadius'"},
                        {R"("agentMaxClimb":1e30)", "'agentMaxClimb'"},
                        {R"("agentRadius":-1)", "'agentRadius'"},
                        {R"("cellHeight":1e300)", "'cellHeight'"},
                        {R"("agentHeight":"tall")", "'agentHeight'"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    // Clears what the previous case left, a mesh included, and so navigation has to be installed
    // again. The capture starts after both and holds only the lines that loading logs.
    engine::Engine::Reset();
    engine::InstallNavigation();
    engine::LogCapture log;
    Load(20, 5, c.settings);
    EXPECT_FALSE(engine::NavMesh::HasMesh());
    // Exactly one line: the bad setting is reported once, with no second message for the mesh that
    // is not there.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("scene Map"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find(c.field), std::string::npos) << log.lines()[0].text;
  }
}

TEST_F(BakeLimitsTest, AGridAboveTheCellLimitIsRefusedWithAWarningNamingTheScene) {
  struct Case {
    float size;
    double obstacleZ;
    const char* settings;
  };
  // 400 x 400 at 0.05: 64 million cells; one rock far off: 10^12 cells.
  const Case cases[] = {{400, 5, R"("cellSize":0.05)"}, {40, -1.2e11, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.obstacleZ);
    engine::Engine::Reset();
    engine::InstallNavigation();
    engine::LogCapture log;
    Load(c.size, c.obstacleZ, c.settings);
    EXPECT_FALSE(engine::NavMesh::HasMesh());
    ASSERT_EQ(log.lines().size(), 1u);
    // The scene file itself is valid here, so the refusal is a warning about the mesh.
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("scene Map"), std::string::npos) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("above the limit"), std::string::npos) << log.lines()[0].text;
  }
  // Just under the limit still bakes: 1020 x 1020 cells.
  engine::Engine::Reset();
  engine::InstallNavigation();
  // 51 / 0.05 is 1020 cells a side, 1,040,400 in all, so the limit lies between that and the 64
  // million refused above.
  Load(51, 5, R"("cellSize":0.05)");
  EXPECT_TRUE(engine::NavMesh::HasMesh());
}

// Ground thinner than half a cell across x or z gives a grid with no cells
// that way: refused like a grid too large, and the scene loads all the same.
TEST_F(BakeLimitsTest, AGridWithNoCellsAcrossIsRefusedWithAWarningNamingTheScene) {
  // The count is the width over the cell size, rounded: 0.1 / 0.3 is 0.33 and gives 0 cells, 0.2 /
  // 0.3 is 0.67 and gives 1. Both are refused, but with different warnings.
  struct Case {
    const char* size;
    bool noCells;  // else a cell or two across: too narrow for an agent
  };
  // Cells of 0.3: under 0.15 across rounds to no cell.
  const Case cases[] = {{"[40,1,0]", true},    {"[40,1,0.01]", true}, {"[0,1,40]", true}, {"[0.01,1,40]", true},
                        {"[0,0,0]", true},     {"[40,1,0.1]", true},  {"[40,1,0.2]", false},
                        {"[40,1,0.4]", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    engine::Engine::Reset();
    engine::InstallNavigation();
    engine::LogCapture log;
    // Written here and not through Load, which makes square floors and adds a rock; the rock would
    // widen the grid and hide the thin side.
    std::ofstream(root_ / "scenes" / "Thin.json")
        << R"({"objects":[{"name":"Ground","position":[0,0,0],"components":[{"type":"BoxCollider","size":)" << c.size
        << R"(}]}],"navigation":{"walkable":["Ground"]}})";
    engine::Engine::Get().scenes().LoadScene("Thin");
    Frames(1);
    ASSERT_NE(engine::GameObject::Find("Ground"), nullptr) << "the scene loads all the same";
    EXPECT_FALSE(engine::NavMesh::HasMesh());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("scene Thin"), std::string::npos) << log.lines()[0].text;
    // Compares two booleans, so "no cells" must appear where it is expected and must be absent
    // where the ground is merely too narrow.
    EXPECT_EQ(log.lines()[0].text.find("no cells") != std::string::npos, c.noCells) << log.lines()[0].text;
  }
}

}  // namespace
}  // namespace navtest

namespace navtest {
namespace {

// Uses no fixture, because navigation must not be installed until the scene is loaded.
TEST(LateNavigationTest, ScenesLoadedBeforeTheNavigationAreaGetTheirMeshes) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallPhysics();
  auto op = engine::Engine::Get().scenes().LoadSceneAsync("mapKunlun");
  // Five ticks at most, so a load that never ends fails the next check instead of hanging the run.
  for (int i = 0; i < 5 && !op->isDone(); ++i) engine::Engine::Get().Tick(0.02f);
  ASSERT_TRUE(op->isDone());
  engine::InstallNavigation();
  // No tick comes between the install and this check: installing must itself provide meshes for
  // the scenes already loaded.
  EXPECT_TRUE(engine::NavMesh::HasMesh());
  engine::Engine::Reset();
}

}  // namespace
}  // namespace navtest
