/*
 * Exercises the render module without a GPU: world bounds, camera projection, visibility marks,
 * lights, settings, font lookup, window input mapping and the looks that a scene file gives its
 * objects. Tests on the fixture start from a reset engine with rendering installed and a 1280x720
 * screen, so their pixel numbers rest on that size. They build objects through the engine and
 * query the components directly; frames pass when a test calls Tick, which scene loading and
 * destruction wait for. Screen size, settings, asset root and environment variables are shared by
 * the whole process, so tests without the fixture set up what they depend on themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Gui.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace {

// Compares each axis with an absolute tolerance, so a failure names the axis that is off. The
// default of 1e-4 absorbs float rounding, for instance a cosine of 90 degrees that comes out as a
// tiny number instead of zero.
void ExpectVec(const Vector3& got, const Vector3& want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

class RenderTest : public ::testing::Test {
 protected:
  // Reset comes before InstallRender so that the module goes into the fresh engine. The settings
  // are static and outlive an engine, hence their own resets; a test may change them or the screen
  // size and leave them changed for this to put right.
  void SetUp() override {
    Engine::Reset();
    Log::SetEcho(false);
    Screen::SetSize(1280, 720);
    RenderSettings::Reset();
    GraphicsSettings::Reset();
    InstallRender();
  }
  void TearDown() override { Engine::Reset(); }

  // Makes a root object, so the local values given here are also its world values until a test
  // gives it a parent. The object is created through the engine and callers do not delete the
  // pointer they get.
  static MeshRenderer* Renderer(PrimitiveType type, const Vector3& pos, const Vector3& scale,
                                const Vector3& euler = {0, 0, 0}) {
    GameObject* go = Engine::Get().CreateGameObject("R");
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalEulerAngles(euler);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(type);
    return r;
  }
};

// The expected boxes are axis-aligned in world space, so turning an object can swap or widen its
// extents. A 2x1x1 box turned 90 degrees about Y has its half-length of 1 on Z; a unit box turned
// 45 degrees reaches 0.5 x cos 45 + 0.5 x sin 45 = 0.7071 on X and Z.
TEST_F(RenderTest, BoundsOfScaledAndTurnedPrimitives) {
  // Extents are half sizes and stay positive even for a mirrored object: a scale of -2 on X still
  // gives 1. The last row shows that an unscaled plane is 10 units wide, since a scale of 2 gives
  // a half-width of 10.
  struct Case {
    PrimitiveType type;
    Vector3 pos, scale, euler, center, extents;
  } cases[] = {
      {PrimitiveType::Box, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {PrimitiveType::Box, {1, 2, 3}, {2, 4, 6}, {0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
      {PrimitiveType::Box, {0, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 0.5f, 0.5f}},
      {PrimitiveType::Box, {0, 0, 0}, {2, 1, 1}, {0, 90, 0}, {0, 0, 0}, {0.5f, 0.5f, 1}},
      {PrimitiveType::Box, {0, 0, 0}, {1, 1, 1}, {0, 45, 0}, {0, 0, 0}, {0.70710677f, 0.5f, 0.70710677f}},
      {PrimitiveType::Sphere, {0, 5, 0}, {3, 3, 3}, {0, 0, 0}, {0, 5, 0}, {1.5f, 1.5f, 1.5f}},
      {PrimitiveType::Capsule, {0, 1, 0}, {1, 1, 1}, {0, 0, 0}, {0, 1, 0}, {0.5f, 1, 0.5f}},
      {PrimitiveType::Cylinder, {0, 0, 0}, {1, 1, 1}, {0, 0, 90}, {0, 0, 0}, {1, 0.5f, 0.5f}},
      {PrimitiveType::Plane, {0, 0, 0}, {2, 1, 3}, {0, 0, 0}, {0, 0, 0}, {10, 0, 15}},
  };
  for (const Case& c : cases) {
    // Failures inside ExpectVec report that helper's lines, so the trace is what tells which
    // primitive was being checked.
    SCOPED_TRACE(std::string(PrimitiveName(c.type)));
    const Bounds b = Renderer(c.type, c.pos, c.scale, c.euler)->GetBounds();
    ExpectVec(b.center, c.center);
    ExpectVec(b.extents, c.extents);
  }
}

// The mesh offset applies inside the object and the parent's scale applies on top. The centre is
// 10 + 2 x 1 = 12 on X and 2 x 0.5 = 1 on Y; the extents are 0.5 x {1, 3, 1} x 2 = {1, 3, 1}.
TEST_F(RenderTest, BoundsFollowParentsAndMeshOffset) {
  GameObject* parent = Engine::Get().CreateGameObject("P");
  parent->transform()->SetLocalPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  MeshRenderer* r = Renderer(PrimitiveType::Box, {1, 0, 0}, {1, 1, 1});
  // Passing false keeps the local position of 1, which the parent then scales and shifts. Keeping
  // the world position instead would leave the box at X = 1 and break the numbers below.
  r->transform()->SetParent(parent->transform(), false);
  r->SetMeshOffset({0, 0.5f, 0}, {1, 3, 1});
  const Bounds b = r->GetBounds();
  ExpectVec(b.center, {12, 1, 0});
  ExpectVec(b.extents, {1, 3, 1});
  // Moving the object moves the bounds at once (no frame needed).
  parent->transform()->SetPosition({0, 0, 0});
  ExpectVec(r->GetBounds().center, {2, 1, 0});
}

// Terrain grows from its corner, not its centre, so an object at -50 with a size of 100 spans -50
// to 50. Heights are fractions of size.y: 0.25 x 20 = 5 and 0.75 x 20 = 15, and the box starts at
// the lowest sample instead of at zero.
TEST_F(RenderTest, TerrainBoundsFromItsHeights) {
  MeshRenderer* r = Renderer(PrimitiveType::Terrain, {-50, 0, -50}, {1, 1, 1});
  TerrainShape t;
  t.size = {100, 20, 100};
  // Resolution counts samples along one side, so 2 needs 2 x 2 = 4 heights.
  t.resolution = 2;
  t.heights = {0.25f, 0.5f, 0.25f, 0.75f};
  r->SetTerrain(t);
  const Bounds b = r->GetBounds();
  ExpectVec(b.min(), {-50, 5, -50});
  ExpectVec(b.max(), {50, 15, 50});
}

// A terrain read from fields: fields left out keep what the shape had, a
// copy of the object gets a shape of its own, and a renderer given none
// answers the flat default.
TEST_F(RenderTest, TerrainShapesFromFieldsAreKeptApartByCopies) {
  MeshRenderer* r = Renderer(PrimitiveType::Terrain, {-50, 0, -50}, {1, 1, 1});
  EXPECT_EQ(r->terrain().resolution, 0);
  EXPECT_EQ(r->terrain().size, TerrainShape().size);
  r->ReadFields(FieldReader(nlohmann::json::parse(
      R"({"mesh": "terrain", "terrain": {"size": [100, 20, 100], "resolution": 2, "heights": [0.25, 0.5, 0.25, 0.75]}})")));
  // The second read changes the size alone. The heights kept from the first read now scale by 40,
  // which moves the bounds to 0.25 x 40 = 10 and 0.75 x 40 = 30.
  r->ReadFields(FieldReader(nlohmann::json::parse(R"({"terrain": {"size": [100, 40, 100]}})")));
  EXPECT_EQ(r->terrain().resolution, 2);
  EXPECT_EQ(r->terrain().heights, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.75f}));
  ExpectVec(r->GetBounds().min(), {-50, 10, -50});
  ExpectVec(r->GetBounds().max(), {50, 30, 50});

  auto* copy = Instantiate(r->gameObject())->GetComponent<MeshRenderer>();
  ASSERT_NE(copy, nullptr);
  // Different addresses show that the clone does not share the shape. Flattening the clone below
  // then has to leave the source's heights and its top of 30 untouched.
  EXPECT_NE(&copy->terrain(), &r->terrain());
  TerrainShape flat = copy->terrain();
  flat.heights = {0, 0, 0, 0};
  copy->SetTerrain(flat);
  EXPECT_EQ(r->terrain().heights, (std::vector<float>{0.25f, 0.5f, 0.25f, 0.75f}));
  ExpectVec(copy->GetBounds().max(), {50, 0, 50});
  ExpectVec(r->GetBounds().max(), {50, 30, 50});

  // Cloning a renderer that was never given a terrain has to work too, and the clone still answers
  // the default shape.
  MeshRenderer* box = Renderer(PrimitiveType::Box, {0, 0, 0}, {1, 1, 1});
  auto* boxCopy = Instantiate(box->gameObject())->GetComponent<MeshRenderer>();
  EXPECT_EQ(boxCopy->terrain().resolution, 0);
  EXPECT_TRUE(boxCopy->terrain().heights.empty());
}

// Uses ASSERT throughout because later checks lean on earlier ones, and a broken mesh would
// otherwise report a failure for every vertex.
TEST_F(RenderTest, PrimitiveMeshesAreWellFormed) {
  for (PrimitiveType t : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                          PrimitiveType::Plane, PrimitiveType::Terrain}) {
    SCOPED_TRACE(PrimitiveName(t));
    const MeshData m = BuildPrimitive(t);
    ASSERT_FALSE(m.indices.empty());
    // The indices form a triangle list, three to a triangle. The loop below keeps each index under
    // the vertex count, since one past it would read outside the vertex data.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.positions.size(), m.normals.size());
    for (uint32_t i : m.indices) ASSERT_LT(i, m.positions.size());
    for (const Vector3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    const Bounds b = m.bounds;
    for (const Vector3& p : m.positions) {
      // The box is widened by 1e-4 on each side so that vertices lying on its faces do not fail
      // through rounding. This matters for the plane, whose box has no thickness.
      ASSERT_TRUE(Bounds::FromMinMax(b.min() - 1e-4f, b.max() + 1e-4f).Contains(p));
    }
  }
}

TEST_F(RenderTest, MeshRendererFieldsFromAScene) {
  MeshRenderer* r = Renderer(PrimitiveType::Box, {0, 0, 0}, {1, 1, 1});
  // The colour is in RRGGBBAA order: 99 is 153 / 255 = 0.6 for blue and cc is 204 / 255 = 0.8 for
  // alpha. The size of 2 doubles a sphere of radius 0.5, which gives the extents of 1 checked
  // below. Mesh names are accepted with a capital here and in lower case in other tests.
  const auto j = nlohmann::json::parse(R"({"mesh": "Sphere", "color": "#336699cc", "size": [2, 2, 2], "unlit": true})");
  r->ReadFields(FieldReader(j));
  EXPECT_EQ(r->mesh(), PrimitiveType::Sphere);
  EXPECT_NEAR(r->color().b, 0.6f, 1e-3);
  EXPECT_NEAR(r->color().a, 0.8f, 1e-3);
  EXPECT_TRUE(r->unlit());
  ExpectVec(r->GetBounds().extents, {1, 1, 1});
  const auto bad = nlohmann::json::parse(R"({"mesh": "teapot"})");
  // An unknown mesh name throws from ReadFields itself; during a scene load the same mistake ends
  // up as a log line and the load goes on.
  EXPECT_THROW(r->ReadFields(FieldReader(bad)), std::runtime_error);
}

// The camera keeps its default field of view, so the 30 degrees expected at the top edge rest on a
// vertical angle of 60.
TEST_F(RenderTest, CameraRaysThroughTheScreen) {
  GameObject* go = Engine::Get().CreateGameObject("Cam");
  go->transform()->SetPosition({0, 2, -10});
  auto* cam = go->AddComponent<Camera>();
  // The centre pixel looks straight ahead.
  Ray ray = cam->ScreenPointToRay(Vector2(640, 360));
  ExpectVec(ray.direction, {0, 0, 1});
  // Rays start on the near plane, not at the camera's position, so the near distance is added
  // along +Z.
  ExpectVec(ray.origin, {0, 2, -10 + cam->nearClipPlane()});
  // The top edge is half the field of view up; bottom-left origin.
  ray = cam->ScreenPointToRay(Vector2(640, 720));
  EXPECT_NEAR(std::atan2(ray.direction.y, ray.direction.z) * math::kRad2Deg, 30, 1e-3);
  ray = cam->ScreenPointToRay(Vector2(0, 360));
  // Checks the sign alone, because the horizontal angle also depends on the screen's aspect ratio.
  EXPECT_LT(ray.direction.x, 0);
  // World to screen and back.
  const Vector3 p{3, 1, 5};
  const Vector3 s = cam->WorldToScreenPoint(p);
  // The z of a screen point is the distance along the camera's forward axis in world units: 5 -
  // (-10) = 15. ScreenToWorldPoint needs that depth to find the way back.
  EXPECT_NEAR(s.z, 15, 1e-4);
  ExpectVec(cam->ScreenToWorldPoint(s), p, 1e-3f);
  // Turned: a ray through the centre follows the camera's forward.
  go->transform()->SetEulerAngles({0, 90, 0});
  ExpectVec(cam->ScreenPointToRay(Vector2(640, 360)).direction, {1, 0, 0});
  EXPECT_GT(cam->WorldToScreenPoint({5, 2, -15}).x, 640) << "-Z is on the right when turned to +X";
}

// A camera at (0, 2, -10) looking along +Z with its far plane at 50: which
// boxes its view may hold.
TEST_F(RenderTest, BoxesInAndOutOfACamerasView) {
  GameObject* go = Engine::Get().CreateGameObject("Cam");
  go->transform()->SetPosition({0, 2, -10});
  auto* cam = go->AddComponent<Camera>();
  // The far distance counts from the camera, so the view ends at z = -10 + 50 = 40. The box
  // centred at 45 starts at 44.5 and is out; the one centred at 40 with a half-depth of 1 starts
  // at 39 and is in.
  cam->SetClipPlanes(0.3f, 50);
  // The view matrix stands on the right so that it acts on world points first, then the
  // projection.
  const Matrix4 vp = cam->projectionMatrix() * cam->worldToCameraMatrix();
  // The box around the camera has corners both in front and behind, so judging corners after a
  // perspective divide would mislead. For the box on the right, the view at distance 20 is about
  // 20 x tan 30 x 16 / 9 = 20.5 wide to each side, while the box spans X from 8 to 28.
  struct Case {
    const char* name;
    Vector3 center, extents;
    bool inView;
  } cases[] = {
      {"straight ahead", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, true},
      {"behind", {0, 2, -20}, {0.5f, 0.5f, 0.5f}, false},
      {"far to the left", {-40, 2, 0}, {0.5f, 0.5f, 0.5f}, false},
      {"high above", {0, 40, 0}, {0.5f, 0.5f, 0.5f}, false},
      {"beyond the far plane", {0, 2, 45}, {0.5f, 0.5f, 0.5f}, false},
      {"straddling the far plane", {0, 2, 40}, {0.5f, 0.5f, 1}, true},
      {"around the camera", {0, 2, -10}, {1, 1, 1}, true},
      {"edge poking in from the right", {18, 2, 10}, {10, 0.5f, 0.5f}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxInView(vp, Bounds(c.center, c.extents)), c.inView) << c.name;
}

// Visible means seen in the last frame drawn: nothing before any draw
// (headless), only what that frame saw after one, and nothing of a frame
// that has since been followed by another.
TEST_F(RenderTest, RenderersAreVisibleOnlyAsTheLastDrawnFrameSawThem) {
  MeshRenderer* a = Renderer(PrimitiveType::Box, {0, 0, 0}, {1, 1, 1});
  MeshRenderer* b = Renderer(PrimitiveType::Box, {5, 0, 0}, {1, 1, 1});
  Engine::Get().Tick(0.02f);
  EXPECT_FALSE(a->isVisible());
  // BeginDrawnFrame and Seen stand in for a real draw. The order matters: a mark set before the
  // frame begins belongs to the frame before it.
  MeshRenderer::BeginDrawnFrame();
  a->Seen();
  EXPECT_TRUE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  Engine::Get().Tick(0.02f);  // headless: no draw, the last one stands
  EXPECT_TRUE(a->isVisible());
  // Starting another frame is enough to make the mark on a stale, though nothing is called on a
  // itself.
  MeshRenderer::BeginDrawnFrame();
  b->Seen();
  EXPECT_FALSE(a->isVisible());
  EXPECT_TRUE(b->isVisible());
}

TEST_F(RenderTest, CameraFieldsAndFieldOfViewClamp) {
  GameObject* go = Engine::Get().CreateGameObject("Cam");
  auto* cam = go->AddComponent<Camera>();
  const auto j = nlohmann::json::parse(R"({"fieldOfView": 45, "nearClipPlane": 0.5, "farClipPlane": 200})");
  cam->ReadFields(FieldReader(j));
  EXPECT_EQ(cam->fieldOfView(), 45);
  EXPECT_EQ(cam->farClipPlane(), 200);
  // The angle is held between 1 and 179 degrees. At 180 the tangent of the half angle has no
  // finite value, and at zero the view would have no height.
  cam->SetFieldOfView(500);
  EXPECT_EQ(cam->fieldOfView(), 179);
  cam->SetFieldOfView(-1);
  EXPECT_EQ(cam->fieldOfView(), 1);
  // Pixel width and aspect come from the current screen size, so the camera follows a resize
  // without being told: 800 / 400 = 2.
  Screen::SetSize(800, 400);
  EXPECT_EQ(cam->pixelWidth(), 800);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

TEST_F(RenderTest, MainCameraPrefersTheTagAndSkipsInactive) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* a = Engine::Get().CreateGameObject("A");
  auto* ca = a->AddComponent<Camera>();
  GameObject* b = Engine::Get().CreateGameObject("B");
  b->SetTag("MainCamera");
  auto* cb = b->AddComponent<Camera>();
  // The tagged camera wins although the untagged one was created first.
  EXPECT_EQ(Camera::main(), cb);
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), ca);
  Destroy(a);
  // The tick lets the requested destruction finish. B is still inactive at this point, so no
  // camera is left to choose.
  Engine::Get().Tick(0.02f);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, LightShinesAlongForward) {
  GameObject* go = Engine::Get().CreateGameObject("Sun");
  // A turn of 90 degrees about X takes the forward axis from +Z to -Y, straight down.
  go->transform()->SetEulerAngles({90, 0, 0});
  auto* light = go->AddComponent<Light>();
  EXPECT_EQ(Light::main(), light);
  ExpectVec(light->direction(), {0, -1, 0});
}

TEST_F(RenderTest, SceneRenderSettingsApplyOnLoad) {
  // The fog end lies before its start on purpose. Apply has to leave the end beyond the start,
  // because a linear fog ramp divides by the distance between them.
  RenderSettings::Apply(nlohmann::json::parse(R"({"fog": true, "fogColor": [1, 0, 0], "fogStart": 10, "fogEnd": 5})"));
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogColor().g, 0);
  EXPECT_GT(RenderSettings::fogEndDistance(), RenderSettings::fogStartDistance());
  // Fog shows when the scene asks for it and the player's switch allows it; turning off the switch
  // leaves the scene's own setting alone.
  EXPECT_TRUE(GraphicsSettings::fogVisible());
  GraphicsSettings::SetFogEnabled(false);
  EXPECT_FALSE(GraphicsSettings::fogVisible()) << "the player's switch turns fog off";
  RenderSettings::Apply(nlohmann::json::parse(R"({"ambient": [0.1, 0.1, 0.1]})"));
  EXPECT_TRUE(RenderSettings::fog()) << "missing members keep their values";
}

TEST_F(RenderTest, RenderScaleFromDynamicResolutionAndQuality) {
  // The quality level is saved and put back by hand because SetUp does not set it. The checks in
  // between are EXPECTs, so a failing one still reaches the line that restores it.
  const int saved = QualitySettings::GetQualityLevel();
  QualitySettings::SetQualityLevel(3);
  EXPECT_EQ(GraphicsSettings::renderScale(), 1);
  GraphicsSettings::SetDynamicResolution(true);
  EXPECT_EQ(GraphicsSettings::renderScale(), 0.75f);
  QualitySettings::SetQualityLevel(0);
  // The quality level lowers the scale further on top of the 0.75 from dynamic resolution; the
  // exact factor is left open.
  EXPECT_LT(GraphicsSettings::renderScale(), 0.75f);
  QualitySettings::SetQualityLevel(saved);
}

TEST_F(RenderTest, HeadlessFramesDrawNothingAndNeedNoWindow) {
  EXPECT_FALSE(Gui::FrameOpen());
  Renderer(PrimitiveType::Box, {0, 0, 0}, {1, 1, 1});
  for (int i = 0; i < 3; ++i) Engine::Get().Tick(0.02f);
  EXPECT_FALSE(Gui::FrameOpen());
}

TEST(GuiFontTest, MissingFontGivesAClearError) {
  const char* old = std::getenv("QM_FONT");
  // The value is copied before setenv, which may overwrite or free the storage that getenv pointed
  // to. Afterwards the old pointer serves just to tell whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("QM_FONT", "/nonexistent/font.ttc", 1);
  std::string error;
  // A path named by the variable must exist or the search fails, and the message has to carry both
  // that path and a font package to install.
  EXPECT_FALSE(Gui::FindFont(&error));
  EXPECT_NE(error.find("/nonexistent/font.ttc"), std::string::npos);
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos);
  if (old) setenv("QM_FONT", saved.c_str(), 1);
  else unsetenv("QM_FONT");
}

TEST(GuiFontTest, PixelsToGuiPointsFlipY) {
  Screen::SetSize(1280, 720);
  // GUI points count down from the top, so a pixel height of 700 becomes 720 - 700 = 20 while x
  // stays the same.
  const Vector2 p = Gui::ToGui({100, 700});
  EXPECT_EQ(p, Vector2(100, 20));
}

}  // namespace

namespace {

TEST_F(RenderTest, SceneMeshesListGivesObjectsTheirLooks) {
  // A map scene: its "render" member names objects by path.
  LogCapture log;
  auto op = Engine::Get().scenes().LoadSceneAsync("mapThxg", LoadSceneMode::Single);
  // Loading moves on with frames. The limit of ten makes a stuck load fail at the assert below
  // instead of hanging the run.
  for (int i = 0; i < 10 && !op->isDone(); ++i) Engine::Get().Tick(0.02f);
  ASSERT_TRUE(op->isDone());
  GameObject* water = GameObject::Find("Water");
  ASSERT_NE(water, nullptr);
  auto* r = water->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_LT(r->color().a, 1) << "water is see-through";
  // The renderer's bounds, without a GPU: the drawn water's top is the
  // volume's (3.8 deep round its centre) and it stops short of the basin
  // floor under the volume, so the two planes do not fight.
  const Bounds b = r->GetBounds();
  const float centre = water->transform()->position().y;
  EXPECT_NEAR(b.max().y, centre + 1.9f, 1e-4);
  EXPECT_GT(b.min().y, centre - 1.9f + 0.05f);
  EXPECT_GT(b.size().y, 1);
  // (The colliders are the physics area's, not installed here.)
  EXPECT_FALSE(log.Contains("for a mesh"));
  // A bad look is logged without stopping the load, so a finished load proves little by itself and
  // the log has to be checked too.
  EXPECT_FALSE(log.Contains("MeshRenderer"));
}

TEST_F(RenderTest, SceneMeshesForMissingObjectsWarnAndTheRestLoad) {
  const auto dir = std::filesystem::temp_directory_path() / "qm_render_scene_test";
  std::filesystem::create_directories(dir / "scenes");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // load reads it. The good entry sits between two bad ones, which shows that neither stops the
  // others.
  std::ofstream(dir / "scenes" / "Looks.json") << R"({
    "objects": [ { "name": "A", "children": [ { "name": "B" } ] } ],
    "render": { "meshes": [ { "object": "A/Missing", "mesh": "box" },
                            { "object": "A/B", "mesh": "sphere", "color": [1, 0, 0] },
                            { "object": "A", "mesh": "teapot" } ] } })";
  const auto oldRoot = Resources::AssetRoot();
  Resources::SetAssetRoot(dir);
  LogCapture log;
  auto op = Engine::Get().scenes().LoadSceneAsync("Looks", LoadSceneMode::Single);
  for (int i = 0; i < 10 && !op->isDone(); ++i) Engine::Get().Tick(0.02f);
  // The asset root and folder are put right before the assert, because a failed ASSERT returns
  // from the test at once.
  Resources::SetAssetRoot(oldRoot);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(op->isDone());
  EXPECT_TRUE(log.Contains("A/Missing"));
  EXPECT_TRUE(log.Contains("teapot"));
  GameObject* b = GameObject::Find("B");
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->mesh(), PrimitiveType::Sphere);
}

}  // namespace

namespace {

TEST(GameWindowTest, WindowPositionsBecomeBottomLeftPixels) {
  Screen::SetSize(1280, 720);
  // The first two values are a position in window points from the top left, and ww and wh are the
  // window's size in points. In the last row the scale is 1280 / 640 = 2, so (50, 10) becomes x =
  // 100 and y = 720 - 20 = 700.
  struct Case {
    float x, y;
    int ww, wh;
    Vector2 expect;
  } cases[] = {
      {0, 0, 1280, 720, {0, 720}},        // top-left corner
      {0, 720, 1280, 720, {0, 0}},        // bottom-left corner
      {100, 20, 1280, 720, {100, 700}},
      {50, 10, 640, 360, {100, 700}},     // a high-density screen: 2 pixels a point
  };
  for (const Case& c : cases) EXPECT_EQ(GameWindow::ToPixels(c.x, c.y, c.ww, c.wh), c.expect) << c.x << "," << c.y;
}

TEST(GameWindowTest, DesktopKeysMapToTheGameKeys) {
  // SDL scancodes (USB usage ids): a = 4, 1 = 30, space = 44, left shift = 225, up = 82.
  struct Case {
    // The digit row runs from 1 to 9 and then 0, so Alpha0 is 39 and not one below Alpha1. The
    // last row covers a code without a game key, which must give None.
    int scancode;
    KeyCode key;
  } cases[] = {{4, KeyCode::A},          {26, KeyCode::W},        {7, KeyCode::D},    {13, KeyCode::J},
               {30, KeyCode::Alpha1},    {35, KeyCode::Alpha6},   {39, KeyCode::Alpha0}, {44, KeyCode::Space},
               {225, KeyCode::LeftShift}, {229, KeyCode::RightShift}, {82, KeyCode::UpArrow}, {41, KeyCode::Escape},
               {58, KeyCode::F1},        {127, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(GameWindow::KeyFromScancode(c.scancode), c.key) << c.scancode;
}

TEST(GameWindowTest, WithoutADisplayTheWindowRefusesToOpen) {
  // The variables a display would come from, put back afterwards.
  struct Unset {
    std::vector<std::pair<std::string, std::string>> saved;
    explicit Unset(std::initializer_list<const char*> names) {
      for (const char* n : names) {
        // Values are copied to strings before unsetenv. A variable that was not set is not
        // recorded, so it stays unset afterwards instead of coming back empty.
        if (const char* v = std::getenv(n)) saved.emplace_back(n, v);
        unsetenv(n);
      }
    }
    ~Unset() {
      for (auto& [n, v] : saved) setenv(n.c_str(), v.c_str(), 1);
    }
  } unset{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  RunOptions options;
  std::string error;
  auto window = GameWindow::Open(options, &error);
  EXPECT_EQ(window, nullptr) << "a window nobody can see";
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
