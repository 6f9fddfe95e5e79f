// The contact points a collision callback is given: each pair gets its own
// points, seen from the receiving side, in every phase (the Exit carries the
// last points the pair had), however many pairs touch at once and whichever
// way a pair ends.
#include "PhysicsTestSupport.h"


namespace physicstest {
namespace {

// Keeps every collision callback with its phase.
class ContactLog : public engine::Behaviour {
 public:
  struct Entry {
    std::string phase;
    engine::Collision collision;
  };
  std::vector<Entry> entries;

  void OnCollisionEnter(const engine::Collision& c) override { entries.push_back({"Enter", c}); }
  void OnCollisionStay(const engine::Collision& c) override { entries.push_back({"Stay", c}); }
  void OnCollisionExit(const engine::Collision& c) override { entries.push_back({"Exit", c}); }

  const Entry* Last(const std::string& phase, const engine::Collider* other) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
      if (it->phase == phase && it->collision.collider == other) return &*it;
    return nullptr;
  }
};

class CollisionContactTest : public PhysicsTest {
 protected:
  // Boxes of different widths resting on the ground side by side, far apart.
  void SetUpRow() {
    ground = Ground();
    groundLog = ground->AddComponent<ContactLog>();
    for (int i = 0; i < kBoxes; ++i) {
      const float width = 0.6f + 0.3f * static_cast<float>(i);
      auto* b = Box("Box" + std::to_string(i), {XOf(i), width * 0.5f + 0.02f, 0}, {width, width, width});
      Body(b);
      boxes.push_back(b);
      colliders.push_back(b->GetComponent<engine::Collider>());
      logs.push_back(b->AddComponent<ContactLog>());
    }
  }
  static float XOf(int i) { return -15.0f + 6.0f * static_cast<float>(i); }
  static float WidthOf(int i) { return 0.6f + 0.3f * static_cast<float>(i); }
  engine::Collider* ColliderOf(int i) const { return colliders[static_cast<size_t>(i)]; }

  // The points of `c`, received by box `i` (or by the ground for it), lie
  // under box i, between the two colliders, at most four of them.
  void ExpectPointsOfBox(int i, const engine::Collision& c, bool toGround) const {
    SCOPED_TRACE("box " + std::to_string(i) + (toGround ? " (ground's side)" : ""));
    engine::Collider* self = toGround ? ground->GetComponent<engine::Collider>() : ColliderOf(i);
    engine::Collider* other = toGround ? ColliderOf(i) : ground->GetComponent<engine::Collider>();
    EXPECT_EQ(c.collider, other);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_LE(c.contactCount(), 4);
    for (const engine::ContactPoint& p : c.contacts) {
      EXPECT_EQ(p.thisCollider, self);
      EXPECT_EQ(p.otherCollider, other);
      EXPECT_NEAR(p.point.x, XOf(i), WidthOf(i) * 0.5f + 0.05f);
      EXPECT_NEAR(p.point.z, 0.0f, WidthOf(i) * 0.5f + 0.05f);
      EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
      EXPECT_NEAR(p.normal.y, toGround ? -1.0f : 1.0f, 1e-3f);
      EXPECT_LE(p.separation, 0.01f);
    }
  }

  static constexpr int kBoxes = 6;
  engine::GameObject* ground = nullptr;
  ContactLog* groundLog = nullptr;
  std::vector<engine::GameObject*> boxes;
  std::vector<engine::Collider*> colliders;  // compared only, once their box is gone
  std::vector<ContactLog*> logs;
};

TEST_F(CollisionContactTest, EveryPairOfAStepHasItsOwnPointsOnBothSides) {
  SetUpRow();
  Frames(40);
  const engine::Collider* groundCollider = ground->GetComponent<engine::Collider>();
  for (int i = 0; i < kBoxes; ++i) {
    const auto* mine = logs[static_cast<size_t>(i)]->Last("Stay", groundCollider);
    const auto* theirs = groundLog->Last("Stay", ColliderOf(i));
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    ExpectPointsOfBox(i, mine->collision, false);
    ExpectPointsOfBox(i, theirs->collision, true);
    // The same points from either side, the normal turned round.
    ASSERT_EQ(mine->collision.contactCount(), theirs->collision.contactCount());
    for (int k = 0; k < mine->collision.contactCount(); ++k) {
      EXPECT_EQ(mine->collision.GetContact(k).point, theirs->collision.GetContact(k).point);
      EXPECT_EQ(mine->collision.GetContact(k).normal, -theirs->collision.GetContact(k).normal);
      EXPECT_EQ(mine->collision.GetContact(k).separation, theirs->collision.GetContact(k).separation);
    }
  }
  // A box at rest on its face touches at its four corners.
  EXPECT_EQ(logs[kBoxes - 1]->Last("Stay", groundCollider)->collision.contactCount(), 4);
}

// The Exit carries the pair's last points, whether the step sees the pair
// part (a box lifted away) or the pair ends at once (a collider disabled, a
// box destroyed), with other pairs ending and going on around it.
TEST_F(CollisionContactTest, AnExitCarriesThePairsLastPointsHoweverItEnds) {
  SetUpRow();
  Frames(40);
  boxes[1]->GetComponent<engine::Rigidbody>()->Teleport({XOf(1), 20, 0});
  ColliderOf(3)->SetEnabled(false);
  Frames(1);
  engine::Destroy(boxes[4]);
  Frames(1);

  for (int i : {1, 3, 4}) {
    const auto* exit = groundLog->Last("Exit", ColliderOf(i));
    ASSERT_NE(exit, nullptr) << "box " << i;
    ExpectPointsOfBox(i, exit->collision, true);
  }
  // The others go on touching, each with its own points.
  const size_t before = groundLog->entries.size();
  Frames(1);
  for (int i : {0, 2, 5}) {
    const auto* stay = groundLog->Last("Stay", ColliderOf(i));
    ASSERT_NE(stay, nullptr) << "box " << i;
    EXPECT_GE(stay - groundLog->entries.data(), static_cast<std::ptrdiff_t>(before));
    ExpectPointsOfBox(i, stay->collision, true);
  }
  EXPECT_EQ(groundLog->entries.size() - before, 3u);
}

}  // namespace
}  // namespace physicstest
