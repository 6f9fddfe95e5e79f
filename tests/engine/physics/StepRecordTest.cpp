// A scene of kinematic capsules that stand, walk, turn, teleport, change
// kind, size and number, with crates dropped on them and pushed, and a
// trigger they cross, run for 240 frames. Everything a step leaves behind is
// folded into a digest every 40 frames: the transforms, the velocities the
// components report, the Bullet bodies' poses, previous poses and
// velocities, island and solver fields, their broadphase bounds, and the
// callbacks in their order.
// The digests were taken from the plain per-body step; a change to how the
// world steps (skipping work for bodies that did not move, packing what it
// reads) must leave every bit of them as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsInternal.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Rigidbody;

class Digest {
 public:
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  void Float(float f) { Bytes(&f, sizeof f); }
  void Vec(const Vector3& v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Bt(const btVector3& v) {
    Float(v.x());
    Float(v.y());
    Float(v.z());
  }
  void Pose(const btTransform& t) {
    for (int r = 0; r < 3; ++r) Bt(t.getBasis()[r]);
    Bt(t.getOrigin());
  }
  void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

class StepRecordTest : public PhysicsTest {
 protected:
  GameObject* Capsule(const std::string& name, Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(0.4f);
    c->SetHeight(1.8f);
    Body(go, true);
    logs.push_back(go->AddComponent<EventLog>());
    objects.emplace_back(go);
    return go;
  }
  GameObject* Crate(const std::string& name, Vector3 at) {
    auto* go = Box(name, at, {0.6f, 0.6f, 0.6f});
    Body(go);
    logs.push_back(go->AddComponent<EventLog>());
    objects.emplace_back(go);
    return go;
  }

  void Fold(Digest& d, int frame) {
    d.Bytes(&frame, sizeof frame);
    for (const auto& ref : objects) {
      if (!ref) {
        d.Text("gone");
        continue;
      }
      GameObject* go = ref.get();
      d.Text(go->name());
      d.Vec(go->transform()->position());
      const engine::Quaternion q = go->transform()->rotation();
      d.Float(q.w);
      d.Float(q.x);
      d.Float(q.y);
      d.Float(q.z);
      auto* rb = go->GetComponent<Rigidbody>();
      d.Vec(rb->velocity());
      d.Vec(rb->angularVelocity());
      const engine::detail::BodyEntry* e = engine::detail::EntryOf(rb);
      ASSERT_NE(e, nullptr) << go->name();
      const btRigidBody* o = e->object.get();
      d.Pose(o->getWorldTransform());
      d.Pose(o->getInterpolationWorldTransform());
      d.Bt(o->getLinearVelocity());
      d.Bt(o->getAngularVelocity());
      d.Bt(o->getInterpolationLinearVelocity());
      d.Bt(o->getInterpolationAngularVelocity());
      d.Float(o->getHitFraction());
      const int islandFields[] = {o->getIslandTag(), o->getCompanionId(), o->getActivationState(),
                                  o->getCollisionFlags()};
      d.Bytes(islandFields, sizeof islandFields);
      ASSERT_NE(o->getBroadphaseHandle(), nullptr) << go->name();
      d.Bt(o->getBroadphaseHandle()->m_aabbMin);
      d.Bt(o->getBroadphaseHandle()->m_aabbMax);
    }
    for (EventLog* log : logs) {
      for (const std::string& ev : log->events) {
        d.Text(ev);
        seen.push_back(ev);
      }
      log->events.clear();
    }
  }

  std::vector<engine::Ref<GameObject>> objects;
  std::vector<EventLog*> logs;
  std::vector<std::string> seen;  // every callback of the run
};

TEST_F(StepRecordTest, AStepLeavesEveryBitAsThePlainStepDid) {
  Ground();
  Box("Gate", {0, 1, 3}, {30, 2, 0.5f}, true);
  std::vector<GameObject*> caps;
  for (int i = 0; i < 12; ++i)
    caps.push_back(Capsule("Cap" + std::to_string(i), {-11.0f + 2.0f * static_cast<float>(i), 0.9f, 0}));
  // Crates on the standing ones, and one in the way of each walker along x.
  for (int i = 0; i < 12; i += 4) Crate("Drop" + std::to_string(i), {-11.0f + 2.0f * static_cast<float>(i), 2.6f, 0});
  for (int i = 1; i < 12; i += 4) Crate("Push" + std::to_string(i), {-9.9f + 2.0f * static_cast<float>(i), 0.3f, 0});
  Frames(1);

  Digest d;
  std::vector<uint64_t> checkpoints;
  GameObject* late = nullptr;
  for (int f = 0; f < 240; ++f) {
    for (int i = 0; i < static_cast<int>(caps.size()); ++i) {
      GameObject* go = caps[static_cast<size_t>(i)];
      if (!go) continue;
      engine::Transform* t = go->transform();
      switch (i % 4) {
        case 0:  // stands, a crate on its head
          break;
        case 1:  // walks into its crate, stops, later turns on the spot
          if (f >= 20 && f < 60) t->Translate({0.03f, 0, 0}, true);
          if (f >= 100 && f < 140) t->SetRotation(engine::math::Euler(0, static_cast<float>(f) * 3, 0));
          break;
        case 2:  // walks through the gate and back in bursts
          if ((f / 15) % 2 == 0) t->Translate({0, 0, f < 120 ? 0.08f : -0.08f}, true);
          break;
        case 3:  // stands; teleported; set where it already is
          if (f == 120) go->GetComponent<Rigidbody>()->Teleport(t->position() + Vector3(0, 0, -2));
          if (f >= 150 && f < 170) t->SetPosition(t->position());
          break;
      }
    }
    if (f == 70) caps[7]->GetComponent<Rigidbody>()->SetIsKinematic(false);  // falls onto the ground
    if (f == 110) caps[7]->GetComponent<Rigidbody>()->SetIsKinematic(true);
    if (f == 90) caps[4]->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    if (f == 60) late = Capsule("Late", {0, 0.9f, -5});
    if (late && f >= 60 && f < 100) late->transform()->Translate({0.05f, 0, 0}, true);
    if (f == 200) {
      engine::Destroy(caps[8]);
      caps[8] = nullptr;
      logs.erase(logs.begin() + 8);
    }
    Frames(1);
    Fold(d, f);
    if (HasFatalFailure()) return;
    if (f % 40 == 39) checkpoints.push_back(d.value());
  }
  // The crates did land and were pushed: the record is of a live scene.
  EXPECT_GT(objects[13]->transform()->position().y, 1.5f) << "a crate rests on a standing capsule";
  EXPECT_GT(objects[15]->transform()->position().x, -7.5f) << "a crate was pushed";
  auto saw = [&](const std::string& e) { return std::find(seen.begin(), seen.end(), e) != seen.end(); };
  EXPECT_TRUE(saw("TriggerEnter:Gate") && saw("TriggerExit:Gate"));
  EXPECT_TRUE(saw("CollisionStay:Drop0") && saw("CollisionEnter:Push1"));

  const std::vector<uint64_t> expected = {0x6b5b6c79a5e0326c, 0x383f8dc7de996d1e, 0xe8788aae05f58e99,
                                         0x4bab994d221daca0, 0x8e2df74cf3eae9b0, 0x16e43d27c7376ee6};
  ASSERT_EQ(checkpoints.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(checkpoints[i], expected[i]) << "frames up to " << (i + 1) * 40 << std::hex << " 0x" << checkpoints[i];
}

}  // namespace
}  // namespace physicstest
