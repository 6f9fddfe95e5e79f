// Which canvases are drawn and take the pointer, and in what order, while
// canvases come, go, are switched off and moved between parents mid-run.
#include "UiTestSupport.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"

namespace uitest {
namespace {

using engine::Canvas;
using engine::GameObject;

// Builds a scene of one world-space canvas and several overlay canvases, then changes it step by
// step and checks two things: the root canvases in drawing order and the canvas that wins the
// pointer. Both are read from the shared UiSystem. The overlay canvases carry a full-screen panel,
// so the last one drawn is also the one hit. The steps build on each other, so moving one changes
// what the later ones expect.
class CanvasOrderTest : public UiTest {
 protected:
  // The root canvases in drawing order.
  static std::vector<std::string> Roots() {
    std::vector<std::string> out;
    // A canvas nested in another has a depth above zero and is left out, which is how B drops off
    // the list while it sits inside A.
    for (const engine::UiNode& n : engine::UiSystem::Get().Nodes())
      if (n.depth == 0) out.push_back(n.object->name());
    return out;
  }
  // The canvas whose full-screen panel takes the pointer, or "".
  static std::string OnTop() {
    GameObject* hit = engine::UiSystem::Get().RaycastAt({10, 10});
    // The hit is the panel itself, so the name wanted is its parent's.
    return hit && hit->transform()->parent() ? hit->transform()->parent()->gameObject()->name() : "";
  }
  static GameObject* WithPanel(GameObject* canvas) {
    MakeImage(canvas, "Panel", {0, 0}, {1280, 720});
    return canvas;
  }
  using Names = std::vector<std::string>;
};

TEST_F(CanvasOrderTest, CanvasesKeepTheOrderOfTheirObjectsThroughEveryChange) {
  auto* late = GameObject::Create("Late");  // the oldest object; its canvas comes later
  auto* a = WithPanel(MakeCanvas("A"));
  auto* w = GameObject::Create("W");
  auto* wc = w->AddComponent<Canvas>();
  wc->renderMode = engine::CanvasRenderMode::WorldSpace;
  w->AddComponent<engine::RectTransform>()->sizeDelta = {100, 40};
  // Made between A and B but inactive, so it first shows up once activated, in the place its age
  // gives it.
  auto* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  WithPanel(hidden)->AddComponent<Canvas>();
  auto* b = WithPanel(MakeCanvas("B"));
  EXPECT_EQ(Roots(), (Names{"W", "A", "B"})) << "world canvases under the overlays";
  EXPECT_EQ(OnTop(), "B");

  late->AddComponent<Canvas>();
  WithPanel(late);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "B"})) << "placed by its object, not by when it woke";
  hidden->SetActive(true);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden", "B"}));

  b->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden"}));
  EXPECT_EQ(OnTop(), "Hidden");
  b->GetComponent<Canvas>()->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden", "B"}));
  EXPECT_EQ(OnTop(), "B");

  auto* closet = GameObject::Create("Closet");
  closet->SetActive(false);
  b->transform()->SetParent(closet->transform(), false);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden"})) << "under an inactive parent";
  b->transform()->SetParent(a->transform(), false);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden"})) << "inside A it is one of A's elements";
  auto node = engine::uitree::Evaluate(b);
  ASSERT_TRUE(node.has_value());
  EXPECT_EQ(node->canvas, a->GetComponent<Canvas>());
  // B's panel is now drawn as part of A, beneath Hidden, so B no longer wins the pointer.
  EXPECT_EQ(OnTop(), "Hidden");
  b->transform()->SetParent(nullptr, false);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "A", "Hidden", "B"}));

  engine::Engine::Get().Destroy(a);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "Hidden", "B"})) << "gone as soon as its destruction is asked";
  // Takes away the component alone; the object lives on and is given a new canvas further down.
  engine::Engine::Get().Destroy(hidden->GetComponent<Canvas>());
  Frames(1);
  EXPECT_EQ(Roots(), (Names{"W", "Late", "B"}));
  engine::Engine::Get().Destroy(w);
  WithPanel(MakeCanvas("C"));
  Frames(1);
  EXPECT_EQ(Roots(), (Names{"Late", "B", "C"}));
  EXPECT_EQ(OnTop(), "C");
  hidden->AddComponent<Canvas>();
  EXPECT_EQ(Roots(), (Names{"Late", "Hidden", "B", "C"})) << "a new canvas on an object whose old one died";
  EXPECT_EQ(OnTop(), "C");
}

// A creature's name label: a world canvas of 0.01 world units per canvas
// unit, 16-unit text, seen through a pinhole camera at the origin looking
// down +z (600 pixels of focal length).
TEST_F(CanvasOrderTest, WorldTextTooSmallToReadIsLeftOutAndImagesStay) {
  engine::UiSystem::SetWorldToScreen([](const engine::Vector3& p) {
    return engine::Vector3(640 + 600 * p.x / p.z, 360 + 600 * p.y / p.z, p.z);
  });
  auto label = [](const std::string& name, float minTextSize) {
    auto* go = GameObject::Create(name);
    go->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* c = go->AddComponent<Canvas>();
    c->renderMode = engine::CanvasRenderMode::WorldSpace;
    c->minTextSize = minTextSize;
    go->AddComponent<engine::RectTransform>()->sizeDelta = {160, 22};
    go->AddComponent<engine::Text>()->fontSize = 16;
    return go;
  };
  auto* named = label("Named", 8);
  auto* plain = label("Plain", 0);
  auto shown = [](GameObject* go) {
    for (const engine::UiNode& n : engine::UiSystem::Get().Nodes())
      if (n.object == go) return engine::uidraw::TextShown(n, 16);
    return false;
  };
  // distance: 16 x 0.01 x 600 / distance pixels of text
  const struct { float distance; bool named; bool plain; } cases[] = {
      {5, true, true},      // 19.2 px
      {12, true, true},     // 8 px, just readable
      {12.5f, false, true}, // 7.7 px
      {40, false, true},    // 2.4 px: only the canvas that asks nothing shows it
      {-5, false, false},   // behind the camera
  };
  for (const auto& c : cases) {
    named->transform()->SetPosition({0, 0, c.distance});
    plain->transform()->SetPosition({0, 0, c.distance});
    EXPECT_EQ(shown(named), c.named) << c.distance;
    EXPECT_EQ(shown(plain), c.plain) << c.distance;
  }
  engine::UiSystem::SetWorldToScreen(nullptr);
}

}  // namespace
}  // namespace uitest
