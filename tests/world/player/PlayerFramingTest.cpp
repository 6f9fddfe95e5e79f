// How the orbit camera of "mapUI" frames our player body: read from the very
// scene and template files the game loads, at a desktop's and a phone's
// screen. The player stands in the lower middle, a monster a few steps ahead
// shows over its head, and the badges above the head are on the screen.
#include "tests/world/WorldTestSupport.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiTree.h"
#include "world/player/ThirdPersonOrbitCamBasic.h"

namespace worldtest {
namespace {

struct ScreenBox {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(const Vector3& p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
};

// The screen box (pixels, bottom-left origin) around a world box.
ScreenBox Project(const engine::Camera& cam, const engine::Bounds& b) {
  ScreenBox s;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner = b.center + Vector3((i & 1) ? b.extents.x : -b.extents.x,
                                              (i & 2) ? b.extents.y : -b.extents.y,
                                              (i & 4) ? b.extents.z : -b.extents.z);
    s.Add(cam.WorldToScreenPoint(corner));
  }
  return s;
}

// The description of the root object `name` in a scene file.
nlohmann::json SceneObject(const std::string& scene, const std::string& name) {
  const auto j = engine::Resources::ReadJsonFile(engine::Resources::AssetRoot() / "scenes" / (scene + ".json"));
  for (const auto& o : j["objects"])
    if (o.value("name", "") == name) return o;
  return {};
}

class PlayerFramingTest : public WorldTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PlayerFramingTest, PlayerInTheLowerMiddleWithTheTargetAheadAndTheBadgesOnScreen) {
  const auto [w, h] = GetParam();
  engine::InstallRender();
  engine::InstallUi();
  engine::Screen::SetSize(w, h);
  MakeCharacter(1);

  // The player as "mapUI" places it, and its camera with the scene's values
  // (found by its tag, as when the scene names no player).
  const nlohmann::json playerDesc = SceneObject("mapUI", "Player");
  ASSERT_TRUE(playerDesc.is_object());
  const auto tpl = engine::Resources::LoadTemplate(playerDesc["template"]);
  ASSERT_TRUE(tpl);
  engine::Vector3 rotation{0, 0, 0};
  engine::FieldReader(playerDesc).Read("rotation", rotation);
  auto* ground = engine::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, 0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
  auto* player = engine::Instantiate(*tpl, {1, 1, 1}, engine::math::Euler(rotation));
  nlohmann::json camDesc = SceneObject("mapUI", "Main Camera");
  ASSERT_TRUE(camDesc.is_object());
  for (auto& c : camDesc["components"]) c.erase("player");
  auto* camera = engine::Instantiate(engine::Template("test/Main Camera", camDesc));
  Frames(60);  // the offsets have eased in; the race body is shown
  auto* cam = camera->GetComponent<engine::Camera>();
  ASSERT_TRUE(cam);

  engine::Transform* bodyT = player->transform()->Find("BodyRen");
  ASSERT_TRUE(bodyT && bodyT->gameObject()->activeInHierarchy());
  const engine::Bounds bodyBounds = bodyT->gameObject()->GetComponent<engine::MeshRenderer>()->GetBounds();
  // The body stands on the player's feet, inside its collider.
  EXPECT_NEAR(bodyBounds.center.y - bodyBounds.extents.y, 1.0f, 0.05f);
  EXPECT_GT(bodyBounds.center.y + bodyBounds.extents.y, 2.4f);
  EXPECT_LE(bodyBounds.center.y + bodyBounds.extents.y, 3.0f);

  const ScreenBox body = Project(*cam, bodyBounds);
  EXPECT_GT(body.y0, 0) << "the feet are on the screen";
  EXPECT_LT(body.y1, 0.62f * h) << "the head stays in the lower middle";
  EXPECT_GT(body.x0, 0.35f * w);
  EXPECT_LT(body.x1, 0.65f * w);

  // A monster of the beginners' size three steps ahead, where the camera looks.
  engine::Vector3 ahead = cam->transform()->forward();
  ahead.y = 0;
  ahead = engine::math::Normalized(ahead);
  const engine::Vector3 feet = player->transform()->position() + 3.0f * ahead;
  const ScreenBox target = Project(*cam, {feet + Vector3(0, 1, 0), {0.5f, 1, 0.5f}});
  EXPECT_LT(target.y1, h) << "the monster's head is on the screen";
  const float shownAboveHead = (target.y1 - std::max(target.y0, body.y1)) / (target.y1 - target.y0);
  EXPECT_GT(shownAboveHead, 0.5f) << "half the monster or more shows over the player's head: " << target.y0 << ".."
                                   << target.y1 << " over a head at " << body.y1;

  // The badges and the floating numbers over the head.
  for (const char* over : {"Head", "ShowDamage"}) {
    engine::Transform* t = player->transform()->Find(over);
    ASSERT_TRUE(t) << over;
    const Vector3 p = cam->WorldToScreenPoint(t->position());
    EXPECT_GT(p.y, body.y1) << over;
    EXPECT_LT(p.y, 0.85f * h) << over << " clears the HUD's top panels";
    EXPECT_GT(p.x, 0.3f * w) << over;
    EXPECT_LT(p.x, 0.7f * w) << over;
  }
}

// The hit flash of the floating numbers lights up over the head, never over
// the body it would hide.
TEST_P(PlayerFramingTest, TheHitFlashShowsOverTheHeadClearOfTheBody) {
  const auto [w, h] = GetParam();
  engine::InstallRender();
  engine::InstallUi();
  engine::Screen::SetSize(w, h);
  MakeCharacter(1);
  const auto tpl = engine::Resources::LoadTemplate("Prefabs/Player/Player");
  ASSERT_TRUE(tpl);
  auto* player = engine::Instantiate(*tpl, {1, 1, 1}, engine::math::Identity());
  engine::Transform* flash = player->transform()->Find("ShowDamage/HitObj");
  ASSERT_TRUE(flash);
  const auto node = engine::uitree::Evaluate(flash->gameObject());
  ASSERT_TRUE(node);
  engine::Transform* canvas = node->canvas->transform();
  const float low = canvas->TransformPoint({node->rect.x, node->rect.y, 0}).y;
  const float high = canvas->TransformPoint({node->rect.xMax(), node->rect.yMax(), 0}).y;
  const engine::Bounds body =
      player->transform()->Find("BodyRen")->gameObject()->GetComponent<engine::MeshRenderer>()->GetBounds();
  EXPECT_GT(low, body.center.y + body.extents.y + 0.2f) << "the flash's foot clears the head";
  EXPECT_LT(high - low, 0.6f) << "a small flash, not a panel";
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayerFramingTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace worldtest
