/*
 * Checks the engine helpers against small scenes: bounds of a hierarchy, distance, vector copies,
 * child search by name, and the frame rate, quit and cursor calls. Scenes are built with Child,
 * which hangs a new object under a parent, and Marker ids tell apart objects that carry the same
 * name. The last test reads its results back from static engine state and from captured log lines,
 * so it clears the quit flag around its own use.
 */
#include <gtest/gtest.h>

#include <string>

#include "FoundationTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/QmEngineTools.h"

namespace {

using qmgame::QmEngineTools;

class QmEngineToolsTest : public foundationtest::FoundationTest {
 protected:
  // Returns a plain pointer that the tests use but do not delete.
  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
};

// Carries an id because the search test reuses names: the name alone could not tell which of two
// matches was found.
struct Marker : engine::Behaviour {
  int id = 0;
};

// Compares each component within 0.00001 and adds the label to the failure text, so that a failing
// call can be told from the others.
void ExpectVec(const engine::Vector3& got, const engine::Vector3& want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-5f) << what;
}

TEST_F(QmEngineToolsTest, BoundsEncloseTheEnabledRenderersOfActiveObjects) {
  auto* root = engine::GameObject::Create("root");
  // The root stands away from the origin, so the zero centre expected below cannot be mistaken for
  // the root's own position.
  root->transform()->SetPosition({100, 0, 0});
  auto* noRenderer = Child(root, "empty");
  {
    const engine::Bounds b = QmEngineTools::GetBounds(root);
    ExpectVec(b.center, {0, 0, 0}, "no renderer: centre");
    ExpectVec(b.size(), {0, 0, 0}, "no renderer: size");
  }
  // Two unit boxes apart: at (0, 0, 0) and (4, 2, 0) in world space.
  auto* left = Child(root, "left");
  left->transform()->SetPosition({0, 0, 0});
  left->AddComponent<engine::MeshRenderer>();
  // This box hangs one level deeper, under an object that has no renderer, so the bounds must go
  // on past direct children and past nodes without a renderer.
  auto* right = Child(noRenderer, "right");
  right->transform()->SetPosition({4, 2, 0});
  right->AddComponent<engine::MeshRenderer>();
  // Neither a disabled renderer nor one on an inactive object counts.
  auto* off = Child(root, "off");
  off->transform()->SetPosition({-50, 0, 0});
  off->AddComponent<engine::MeshRenderer>()->SetEnabled(false);
  auto* hidden = Child(root, "hidden");
  hidden->transform()->SetPosition({0, 50, 0});
  hidden->AddComponent<engine::MeshRenderer>();
  hidden->SetActive(false);

  const engine::Bounds b = QmEngineTools::GetBounds(root);
  // The left box spans -0.5 to 0.5 on each axis; the right one spans 3.5 to 4.5 in x and 1.5 to
  // 2.5 in y. Counting the disabled box would pull min x to -50.5, and counting the hidden one
  // would push max y to 50.5.
  ExpectVec(b.min(), {-0.5f, -0.5f, -0.5f}, "two boxes: min");
  ExpectVec(b.max(), {4.5f, 2.5f, 0.5f}, "two boxes: max");
  ExpectVec(QmEngineTools::GetBounds(left).center, {0, 0, 0}, "one box: centre");
  ExpectVec(QmEngineTools::GetBounds(left).size(), {1, 1, 1}, "one box: size");
  ExpectVec(QmEngineTools::GetBounds(nullptr).size(), {0, 0, 0}, "no object");
}

TEST_F(QmEngineToolsTest, DistanceInSinglePrecision) {
  EXPECT_EQ(QmEngineTools::Distance({3, 4, 0}, {0, 0, 0}), 5.0f);
  EXPECT_EQ(QmEngineTools::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
  EXPECT_EQ(QmEngineTools::Distance({1, 2, 3}, {1, 2, 3}), 0.0f);
  // The differences are 2, 2 and 1, so the result is the root of 4 + 4 + 1, which is 3. The inputs
  // are picked for whole results, which allows exact comparison.
  EXPECT_EQ(QmEngineTools::Distance({1, 1, 1}, {-1, -1, 0}), 3.0f);
}

TEST_F(QmEngineToolsTest, VectorCopiesAreEqual) {
  const engine::Vector3 v{1.5f, -2, 3};
  EXPECT_EQ(QmEngineTools::Vector3Copy(v), v);
  EXPECT_EQ(QmEngineTools::CloneVector3(v), v);
}

// The search checks all direct children of a node, then enters each child in turn, which is not a
// pure level-by-level order. For "deep", none of the root's children match, so it enters a, then
// b, and finds id 5 before it ever looks into c, where id 6 lies one level higher.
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
    // The first object with the name decides. For "b" that object exists but has no Marker, so the
    // result is null, while findChild below returns the same object.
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

  // The quit request is static state. Clearing it first makes the check prove that QuitApplication
  // set it, and clearing it again keeps it from later tests.
  engine::Application::ClearQuit();
  QmEngineTools::QuitApplication();
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ClearQuit();

  // The capture has to exist before the cursor is locked, or the line would be missed.
  engine::LogCapture log;
  QmEngineTools::LockCursor(true);
  EXPECT_TRUE(engine::Input::cursorLocked());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "<color=#ffffffff><size=20>----qmgame info----curso is lock</size></color>");
  QmEngineTools::LockCursor(false);
  EXPECT_FALSE(engine::Input::cursorLocked());
  // The count is still 1: unlocking changes the state without writing a line.
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
