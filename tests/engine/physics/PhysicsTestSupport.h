/*
 * Supplies an engine with physics for each case, ways to fill it, and a recorder for contact
 * callbacks. SetUp resets the engine before it installs physics and TearDown resets it again, so
 * cases do not share objects. A case builds its objects, calls Frames to let the simulation run,
 * and then reads transforms, velocities or the recorded strings.
 */
#pragma once
// Shared by the physics tests: a fresh engine per case, fixed frames, a
// helper that makes objects with colliders, and a component that writes down
// the trigger and collision callbacks it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"

namespace physicstest {

using engine::Vector3;

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallPhysics();
  }
  void TearDown() override { engine::Engine::Reset(); }

  // With the default step, 50 frames make one simulated second.
  static void Frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(dt);
  }

  // The position is the centre and the size is the full edge length, so a unit box at y = 0.5
  // stands on a floor at 0. No Rigidbody is added: the object is static until Body is called on
  // it.
  static engine::GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, bool trigger = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return go;
  }
  static engine::GameObject* Sphere(const std::string& name, Vector3 pos, float r, bool trigger = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<engine::SphereCollider>();
    c->SetRadius(r);
    c->SetIsTrigger(trigger);
    return go;
  }
  // A 40 x 1 x 40 floor whose top is at y = 0, tagged "Map".
  static engine::GameObject* Ground() {
    auto* g = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    g->SetTag("Map");
    return g;
  }
  static engine::Rigidbody* Body(engine::GameObject* go, bool kinematic = false) {
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetIsKinematic(kinematic);
    return rb;
  }
};

// Writes "TriggerEnter:Other", "CollisionStay:Other", ... for each callback.
class EventLog : public engine::Behaviour {
 public:
  std::vector<std::string> events;
  // Filled on enter only, so it holds one entry per new contact while events also grows with every
  // stay.
  std::vector<engine::Collision> collisions;

  // The whole string must match, callback and object name both, as in "TriggerEnter:Water".
  int Count(const std::string& e) const {
    int n = 0;
    for (auto& x : events) n += x == e;
    return n;
  }
  void OnTriggerEnter(engine::Collider* o) override { Note("TriggerEnter", o); }
  void OnTriggerStay(engine::Collider* o) override { Note("TriggerStay", o); }
  void OnTriggerExit(engine::Collider* o) override { Note("TriggerExit", o); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", c.collider);
    collisions.push_back(c);
  }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.collider); }

 private:
  // A null collider, or one without an object, is written as "?", so the event still counts even
  // when its partner cannot be named.
  void Note(const char* what, engine::Collider* o) {
    events.push_back(std::string(what) + ":" + (o && o->gameObject() ? o->gameObject()->name() : "?"));
  }
};

}  // namespace physicstest
