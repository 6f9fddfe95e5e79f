// UI elements in lazy template parts: once made they draw, take the pointer
// and lay out exactly as the same template built eagerly does.
#include <memory>

#include "UiTestSupport.h"

#include "engine/core/LazyParts.h"
#include "engine/core/Resources.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::Template;

// A fighter with two overhead canvases, the second a part that may wait;
// and a menu whose bar (a layout of three buttons) may wait.
nlohmann::json Fighter(bool lazy) {
  auto j = nlohmann::json::parse(R"({"name":"F","children":[
    {"name":"Head","components":[{"type":"Canvas","renderMode":"WorldSpace"},{"type":"RectTransform","size":[100,20]}],
     "children":[{"name":"Name","components":[{"type":"Text","text":"名"}]}]},
    {"name":"Numbers","components":[{"type":"Canvas","renderMode":"WorldSpace"},{"type":"RectTransform","size":[80,40]}],
     "children":[{"name":"Hit","components":[{"type":"Text","text":"-5"}]}]}]})");
  j["children"][1]["lazy"] = lazy;
  return j;
}
nlohmann::json Menu(bool lazy) {
  auto j = nlohmann::json::parse(R"({"name":"M","components":[{"type":"Canvas"}],"children":[
    {"name":"Bar","components":[{"type":"RectTransform","anchor":[0.5,0.5],"size":[400,100]},
                                {"type":"HorizontalLayoutGroup","spacing":10,"padding":[5,5,5,5]}],
     "children":[
       {"name":"B1","components":[{"type":"RectTransform","size":[60,30]},{"type":"Image"}]},
       {"name":"B2","active":false,"components":[{"type":"RectTransform","size":[60,30]},{"type":"Image"}]},
       {"name":"B3","components":[{"type":"RectTransform","size":[80,30]},{"type":"Image"}]}]},
    {"name":"Back","components":[{"type":"RectTransform","anchor":[0.5,0.5],"size":[400,100]},{"type":"Image"}]}]})");
  j["children"][0]["lazy"] = lazy;
  return j;
}

class LazyPartsUiTest : public UiTest {
 protected:
  // Each drawn element as "root/element" with its rectangle, in drawing order.
  static std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const engine::UiNode& n : engine::UiSystem::Get().Nodes()) {
      const auto& r = n.rect;
      out.push_back(n.object->transform()->root()->gameObject()->name() + "/" + n.object->name() + " " +
                    std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
                    std::to_string(r.height));
    }
    return out;
  }
  static GameObject* Make(const std::shared_ptr<const Template>& t, const std::string& name) {
    GameObject* go = engine::Instantiate(*t);
    go->SetName(name);
    return go;
  }
};

TEST_F(LazyPartsUiTest, MadeCanvasesDrawInTheEagerOrderAndTakeThePointerAsTheyWould) {
  auto eagerFighter = std::make_shared<const Template>("F", Fighter(false));
  auto lazyFighter = std::make_shared<const Template>("F", Fighter(true));
  auto eagerMenu = std::make_shared<const Template>("M", Menu(false));
  auto lazyMenu = std::make_shared<const Template>("M", Menu(true));

  // The eager world: two fighters and a menu whose bar lies under its back
  // panel (the first button under the panel's left end).
  Make(eagerFighter, "A");
  Make(eagerFighter, "B");
  Make(eagerMenu, "Menu");
  Frames(1);
  const auto eager = Drawn();
  GameObject* eagerHit = engine::UiSystem::Get().RaycastAt({470, 360});
  ASSERT_TRUE(eagerHit);
  const std::string eagerOnTop = eagerHit->name();
  EXPECT_EQ(eagerOnTop, "Back");
  engine::Engine::Reset();
  engine::InstallUi();

  // The same with the parts made late, in another order.
  GameObject* a = Make(lazyFighter, "A");
  GameObject* b = Make(lazyFighter, "B");
  GameObject* menu = Make(lazyMenu, "Menu");
  Frames(1);
  EXPECT_EQ(Drawn().size(), eager.size() - 2 - 2 - 3) << "unmade parts draw nothing";
  EXPECT_EQ(engine::UiSystem::Get().RaycastAt({470, 360})->name(), "Back");
  ASSERT_TRUE(b->transform()->Find("Numbers"));
  ASSERT_TRUE(menu->transform()->Find("Bar"));
  ASSERT_TRUE(a->transform()->Find("Numbers"));
  Frames(1);
  EXPECT_EQ(Drawn(), eager) << "same elements, order and rectangles";
  GameObject* hit = engine::UiSystem::Get().RaycastAt({470, 360});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), eagerOnTop) << "the bar made late still lies under the panel after it";
}

TEST_F(LazyPartsUiTest, AMadeLayoutArrangesAsTheEagerOneAndFollowsLaterChanges) {
  GameObject* eager = Make(std::make_shared<const Template>("M", Menu(false)), "E");
  GameObject* lazy = Make(std::make_shared<const Template>("M", Menu(true)), "L");
  Frames(1);
  engine::Transform* bar = lazy->transform()->Find("Bar");
  ASSERT_TRUE(bar);
  Frames(1);
  auto rectOf = [](GameObject* root, const char* path) {
    auto node = engine::uitree::Evaluate(root->transform()->Find(path)->gameObject());
    return node ? node->rect : engine::UiRect{};
  };
  for (const char* p : {"Bar", "Bar/B1", "Bar/B3"}) {
    SCOPED_TRACE(p);
    const auto e = rectOf(eager, p), l = rectOf(lazy, p);
    EXPECT_FLOAT_EQ(l.x, e.x);
    EXPECT_FLOAT_EQ(l.y, e.y);
    EXPECT_FLOAT_EQ(l.width, e.width);
    EXPECT_FLOAT_EQ(l.height, e.height);
  }
  // Showing the hidden button moves the third in both.
  eager->transform()->Find("Bar/B2")->gameObject()->SetActive(true);
  bar->Find("B2")->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(rectOf(lazy, "Bar/B3").x, rectOf(eager, "Bar/B3").x);
  EXPECT_GT(rectOf(lazy, "Bar/B3").x, rectOf(lazy, "Bar/B2").x);
}

}  // namespace
}  // namespace uitest
