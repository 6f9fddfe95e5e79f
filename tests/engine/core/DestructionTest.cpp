#include <string>
#include <thread>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>(&j, "a");
  Ref<GameObject> ref = go;
  Ref<Recorder> rec = go->GetComponent<Recorder>();
  Frames(1);
  j.clear();

  struct Killer : Behaviour {
    Ref<GameObject> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      if (!victim) return;
      Destroy(victim.get());
      // Read straight after the Destroy call, so it records whether the victim outlives the call
      // itself and not merely the frame.
      sawAliveAfterDestroy = static_cast<bool>(victim);
    }
  };
  auto* k = GameObject::Create("k")->AddComponent<Killer>();
  k->victim = go;
  Frames(1);
  EXPECT_TRUE(k->sawAliveAfterDestroy);  // still there within the frame
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(j.back(), "a.OnDestroy");
  EXPECT_EQ(GameObject::Find("a"), nullptr);
}

// Refs copied, moved, reassigned between objects and reset each follow
// their own object to its end, and outlive it (or it them) safely.
TEST_F(EngineTest, RefsCopiedMovedAndReassignedFollowTheirObject) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  std::vector<Ref<GameObject>> refs;
  for (int i = 0; i < 40; ++i) refs.emplace_back(i % 2 ? b : a);  // moved as the vector grows
  Ref<GameObject> copy = refs[0];
  Ref<GameObject> moved = std::move(refs[2]);
  EXPECT_FALSE(refs[2]);
  Ref<GameObject> switched = a;
  switched = refs[1];  // now b
  Ref<GameObject>& self = switched;
  switched = self;
  Ref<Object> wide = copy;
  Ref<GameObject> cleared = b;
  cleared.reset();
  EXPECT_FALSE(cleared);
  DestroyImmediate(a);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(moved);
  EXPECT_FALSE(wide);
  EXPECT_FALSE(refs[0]);
  EXPECT_EQ(switched.get(), b);
  EXPECT_EQ(refs[1].get(), b);
  refs.erase(refs.begin(), refs.begin() + 20);
  Frames(1);  // a is freed while Refs to it remain
  EXPECT_FALSE(copy);
  copy = switched;
  EXPECT_EQ(copy.get(), b);
  refs.clear();
  Destroy(b);
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(switched);
}

// The records behind Refs are reused once nothing holds them: in waves of
// objects made and ended, every Ref to an ended object still reads none while
// Refs to the objects of later waves (which may take the freed records) read
// their own object; Refs let go on other threads at once return theirs safely.
TEST_F(EngineTest, RefsToEndedObjectsStayNoneWhileTheirRecordsAreReused) {
  std::vector<Ref<GameObject>> ended;
  for (int wave = 0; wave < 6; ++wave) {
    std::vector<GameObject*> made;
    std::vector<Ref<GameObject>> live;
    for (int i = 0; i < 700; ++i) {
      made.push_back(GameObject::Create("w" + std::to_string(wave)));
      live.emplace_back(made.back());
    }
    for (int i = 0; i < 700; ++i) ASSERT_EQ(live[static_cast<size_t>(i)].get(), made[static_cast<size_t>(i)]);
    for (const auto& r : ended) ASSERT_FALSE(r);
    // Half the Refs go with their objects; a tenth outlive them.
    for (int i = 0; i < 700; ++i) {
      if (i % 10 == 0) ended.push_back(live[static_cast<size_t>(i)]);
      if (i % 2 == 0) DestroyImmediate(made[static_cast<size_t>(i)]);
    }
    live.clear();
    for (int i = 1; i < 700; i += 2) DestroyImmediate(made[static_cast<size_t>(i)]);
    Frames(1);
  }
  EXPECT_EQ(ended.size(), 420u);
  for (const auto& r : ended) EXPECT_FALSE(r);

  GameObject* keeper = GameObject::Create("keeper");
  std::vector<std::vector<Ref<GameObject>>> batches(4);
  for (auto& b : batches) b.assign(2000, Ref<GameObject>(keeper));
  std::vector<std::thread> threads;
  for (auto& b : batches) threads.emplace_back([&b] { b.clear(); });
  std::vector<Ref<GameObject>> fresh;
  for (int i = 0; i < 500; ++i) fresh.emplace_back(GameObject::Create("fresh"));
  for (auto& t : threads) t.join();
  for (const auto& r : fresh) EXPECT_TRUE(r);
  Ref<GameObject> last = keeper;
  DestroyImmediate(keeper);
  EXPECT_FALSE(last);
  for (const auto& r : ended) EXPECT_FALSE(r);
}

TEST_F(EngineTest, DelayedDestroyWaitsForScaledTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref = go;
  Destroy(go, 0.1f);
  // Four frames add up to 0.08 s, short of the 0.1 s delay; the fifth brings the total to 0.10 s
  // and the object goes in that frame.
  Frames(4, 0.02f);  // 0.08 s
  EXPECT_TRUE(ref);
  Frames(1, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DestroyingAParentEndsItsChildrenAndImmediateIsAtOnce) {
  GameObject* p = GameObject::Create("p");
  GameObject* c = GameObject::Create("c");
  c->transform()->SetParent(p->transform());
  c->AddComponent<Recorder>(&j, "c");
  Ref<GameObject> child = c;
  DestroyImmediate(p);
  EXPECT_FALSE(child);
  // No frame has run yet, so the journal has no Start: the child goes from OnEnable directly to
  // OnDisable and OnDestroy, inside the DestroyImmediate call on its parent.
  EXPECT_EQ(j, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
  Frames(1);  // memory is reclaimed safely at the end of the frame
  EXPECT_EQ(Engine::Get().objectCount(), 0u);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<Recorder> ref = r;
  Destroy(r);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
}

TEST_F(EngineTest, ObjectMadeDuringUpdateStartsNextFrame) {
  struct Spawner : Behaviour {
    std::vector<std::string>* j;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      GameObject::Create("child")->AddComponent<Recorder>(j, "child");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>()->j = &j;
  Frames(1);
  // The child gets Awake and OnEnable inside AddComponent, but no Start, Update or LateUpdate in
  // the frame that made it, although LateUpdate was still to come.
  EXPECT_EQ(j, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  Frames(1);
  EXPECT_EQ(j[2], "child.Start");
}
