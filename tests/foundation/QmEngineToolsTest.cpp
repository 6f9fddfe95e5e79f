#include <gtest/gtest.h>

#include <string>

#include "FoundationTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/QmEngineTools.h"

namespace {

using qmgame::QmEngineTools;

class QmEngineToolsTest : public foundationtest::FoundationTest {
 protected:
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
};

struct Marker : engine::Behaviour {
  int id = 0;
};

TEST_F(QmEngineToolsTest, DistanceInSinglePrecision) {
  EXPECT_EQ(QmEngineTools::Distance({3, 4, 0}, {0, 0, 0}), 5.0f);
  EXPECT_EQ(QmEngineTools::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
  EXPECT_EQ(QmEngineTools::Distance({1, 2, 3}, {1, 2, 3}), 0.0f);
  EXPECT_EQ(QmEngineTools::Distance({1, 1, 1}, {-1, -1, 0}), 3.0f);
}

TEST_F(QmEngineToolsTest, VectorCopiesAreEqual) {
  const engine::Vector3 v{1.5f, -2, 3};
  EXPECT_EQ(QmEngineTools::Vector3Copy(v), v);
  EXPECT_EQ(QmEngineTools::CloneVector3(v), v);
}

TEST_F(QmEngineToolsTest, FindChildLooksAtEachLevelBeforeGoingDeeper) {
  // root
  //   a             (id 1)
  //     target      (id 2)  grandchild under the first child
  //     b
  //       deep      (id 5)
  //   target        (id 3)  later direct child
  //   c  (inactive)
  //     only        (id 4)
  //     deep        (id 6)
  auto* root = engine::GameObject::Create("root");
  auto* a = Child(root, "a");
  a->AddComponent<Marker>()->id = 1;
  Child(a, "target")->AddComponent<Marker>()->id = 2;
  auto* b = Child(a, "b");
  Child(b, "deep")->AddComponent<Marker>()->id = 5;
  Child(root, "target")->AddComponent<Marker>()->id = 3;
  auto* c = Child(root, "c");
  Child(c, "only")->AddComponent<Marker>()->id = 4;
  Child(c, "deep")->AddComponent<Marker>()->id = 6;
  c->SetActive(false);

  struct Case {
    const char* name;
    int id;  // 0: nothing found
  };
  const Case cases[] = {
      {"target", 3},  // the direct child wins over the grandchild
      {"a", 1},
      {"only", 4},    // inactive objects count
      {"deep", 5},    // a match under the first child beats a shallower one under a later child
      {"missing", 0},
      {"root", 0},    // the start itself is not a child
      {"b", 0},       // b has no Marker
  };
  for (const Case& c : cases) {
    Marker* m = QmEngineTools::findChildComponent<Marker>(root->transform(), c.name);
    if (c.id == 0) {
      EXPECT_EQ(m, nullptr) << c.name;
    } else {
      ASSERT_NE(m, nullptr) << c.name;
      EXPECT_EQ(m->id, c.id) << c.name;
    }
  }
  EXPECT_EQ(QmEngineTools::findChild(root->transform(), "b"), b);
  EXPECT_EQ(QmEngineTools::findChild(nullptr, "a"), nullptr);
  EXPECT_EQ(QmEngineTools::findChildComponent<Marker>(nullptr, "a"), nullptr);
}

TEST_F(QmEngineToolsTest, FrameRateQuitAndCursor) {
  QmEngineTools::SetTargetFPS(60);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);

  engine::Application::ClearQuit();
  QmEngineTools::QuitApplication();
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ClearQuit();

  engine::LogCapture log;
  QmEngineTools::LockCursor(true);
  EXPECT_TRUE(engine::Input::cursorLocked());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "<color=#ffffffff><size=20>----qmgame info----curso is lock</size></color>");
  QmEngineTools::LockCursor(false);
  EXPECT_FALSE(engine::Input::cursorLocked());
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
