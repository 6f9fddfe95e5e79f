#pragma once
// The physics area of the engine: one Bullet world per engine, stepped after
// the components' FixedUpdate of each fixed step, then the trigger and
// collision callbacks of that step.
//
// Events follow the overlaps from step to step: Enter on the first step a
// pair touches, Stay on each later one, Exit on the first step it no longer
// does. A pair ends at once (Exit to the surviving side) when one of its
// colliders is disabled, deactivated or destroyed. Pairs:
//   trigger with anything solid (static, kinematic or dynamic);
//   trigger with trigger when either has a Rigidbody;
//   solid with solid when either is a dynamic body.
// Colliders of one body never pair with each other; neither do layers the
// collision matrix separates, nor two colliders told to ignore each other
// (down to one child collider of a body against one of another: its
// siblings still touch). Callbacks go to the components of the
// collider's object and of its body's object (enabled or not, as long as the
// object is active), each inside the engine's catch.
#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
namespace detail {
struct Access;
}

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The engine's world, made on first use.
  static PhysicsWorld& Get();

  void OnFixedStep(float dt) override;
  int order() const override { return Order(SystemOrder::Physics); }

  // Brings the simulation up to date with moved transforms (queries do it).
  void SyncTransforms();

  Vector3 gravity() const;
  void SetGravity(const Vector3& g);
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // See Physics::IgnoreCollision.
  void IgnoreCollision(Collider* a, Collider* b, bool ignore);

  // Number of pairs currently touching (tests, diagnostics).
  int touchingPairCount() const;

  // ---- called by the components ----
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);
  void ColliderChanged(Collider* c);
  void AddBody(Rigidbody* rb);
  void RemoveBody(Rigidbody* rb);
  void BodyChanged(Rigidbody* rb);

 private:
  // The Bullet side; the physics area's own files reach it through
  // detail::Access (PhysicsInternal.h).
  friend struct detail::Access;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
