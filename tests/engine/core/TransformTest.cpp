// The hierarchy of transforms: sibling order through adding, moving,
// reparenting and destroying children, as GetChild, the child list, a copy
// of it and Find see it.
#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;
using enginetest::EngineTest;

namespace {
// Reads names through children(), so comparing with its result checks the child list itself; the
// test compares GetChild and Find with the same order on their own.
std::vector<std::string> Names(const Transform* t) {
  std::vector<std::string> out;
  for (Transform* c : t->children()) out.push_back(c->gameObject()->name());
  return out;
}
}  // namespace

TEST_F(EngineTest, ChildrenKeepTheirSiblingOrderThroughEveryChange) {
  GameObject* root = GameObject::Create("root");
  GameObject* other = GameObject::Create("other");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 10; ++i) {
    kids.push_back(GameObject::Create("k" + std::to_string(i)));
    kids.back()->transform()->SetParent(root->transform());
  }
  Transform* r = root->transform();
  std::vector<Transform*> kidTransforms;  // taken now: compared as addresses after their objects went
  for (GameObject* k : kids) kidTransforms.push_back(k->transform());
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> order;
  };
  // The steps run in order on the same root, so each expected order is the one before it with a
  // single change. An index counts places with the moved child taken out: k9 going from 0 to 4
  // lands behind k0 to k3, and 99 ends up as the last place.
  const std::vector<Step> steps = {
      {"ten added", [] {}, {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"}},
      {"last to first", [&] { kids[9]->transform()->SetSiblingIndex(0); },
       {"k9", "k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8"}},
      {"first to the middle", [&] { kids[9]->transform()->SetSiblingIndex(4); },
       {"k0", "k1", "k2", "k3", "k9", "k4", "k5", "k6", "k7", "k8"}},
      {"past the end is last", [&] { kids[1]->transform()->SetSiblingIndex(99); },
       {"k0", "k2", "k3", "k9", "k4", "k5", "k6", "k7", "k8", "k1"}},
      {"as last sibling", [&] { kids[0]->transform()->SetAsLastSibling(); },
       {"k2", "k3", "k9", "k4", "k5", "k6", "k7", "k8", "k1", "k0"}},
      {"moved to another parent", [&] { kids[4]->transform()->SetParent(other->transform()); },
       {"k2", "k3", "k9", "k5", "k6", "k7", "k8", "k1", "k0"}},
      {"made a root", [&] { kids[2]->transform()->SetParent(nullptr); },
       {"k3", "k9", "k5", "k6", "k7", "k8", "k1", "k0"}},
      {"destroyed at once", [&] { DestroyImmediate(kids[8]); }, {"k3", "k9", "k5", "k6", "k7", "k1", "k0"}},
      {"back from the other parent", [&] { kids[4]->transform()->SetParent(r); },
       {"k3", "k9", "k5", "k6", "k7", "k1", "k0", "k4"}},
      {"destroyed at the frame's end", [&] { Destroy(kids[3]); Frames(1); },
       {"k9", "k5", "k6", "k7", "k1", "k0", "k4"}},
  };
  // The first step does nothing, so the copy taken before it already has that step's order.
  std::vector<std::string> previous = steps.front().order;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // A value and not a reference, so that the old list can still be compared after the act.
    const std::vector<Transform*> before = r->children();
    s.act();
    EXPECT_EQ(Names(r), s.order);
    // Must stop the test on a mismatch, since the loop below uses childCount() to index s.order.
    ASSERT_EQ(r->childCount(), static_cast<int>(s.order.size()));
    for (int i = 0; i < r->childCount(); ++i) {
      EXPECT_EQ(r->GetChild(i)->gameObject()->name(), s.order[static_cast<size_t>(i)]);
      EXPECT_EQ(r->GetChild(i)->GetSiblingIndex(), i);
      EXPECT_EQ(r->GetChild(i)->parent(), r);
      EXPECT_EQ(r->Find(s.order[static_cast<size_t>(i)]), r->GetChild(i));
    }
    EXPECT_EQ(r->GetChild(-1), nullptr);
    EXPECT_EQ(r->GetChild(r->childCount()), nullptr);
    EXPECT_EQ(r->children().front(), r->GetChild(0));
    EXPECT_EQ(r->children().back(), r->GetChild(r->childCount() - 1));
    ASSERT_EQ(before.size(), previous.size());  // a copy taken before the change stays as it was
    // The digit in a name is the place in kidTransforms: "k7" gives "7" and so kidTransforms[7].
    // Names are not read through before, because a child in it, such as k8, may be destroyed by
    // now.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], kidTransforms[std::stoul(previous[i].substr(1))]);
    previous = s.order;
  }
  EXPECT_EQ(Names(other->transform()), std::vector<std::string>{});
  EXPECT_TRUE(other->transform()->children().empty());
  // k2 lost its parent halfway through and was left alone since. As a root it reads index 0,
  // although root and other were created earlier.
  EXPECT_EQ(kids[2]->transform()->parent(), nullptr);
  EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 0);
}
