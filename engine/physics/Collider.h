#pragma once
// Colliders: the shapes bodies collide, triggers overlap and casts hit.
//
// A collider without a Rigidbody in its parents is static world geometry
// (it may still be moved by its transform). A collider under a Rigidbody is
// part of that body; a trigger collider never blocks anything and reports
// OnTriggerEnter / Stay / Exit to the components of both objects.
//
// Scene fields common to all colliders:
//   "isTrigger": bool, "center": [x, y, z],
//   "friction": f (both frictions) or "dynamicFriction" / "staticFriction",
//   "walkable": bool (navigation bakes its surface), "navObstacle": bool
//   (navigation carves it out of the walkable surface).
//
// Two colliders can be told never to touch (Physics::IgnoreCollision); the
// pairing lasts through disabling and deactivation and goes with either
// collider when it is destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderEntry;
struct BodyEntry;
struct Access;
}

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);

  // Offset of the shape from the object's origin, in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& c);

  // Friction against other colliders; a pair uses the average of its two.
  float dynamicFriction() const { return dynamicFriction_; }
  float staticFriction() const { return staticFriction_; }
  void SetDynamicFriction(float f);
  void SetStaticFriction(float f);

  bool walkable() const { return walkable_; }
  void SetWalkable(bool on) { walkable_ = on; }
  bool navObstacle() const { return navObstacle_; }
  void SetNavObstacle(bool on) { navObstacle_ = on; }

  // The Rigidbody this collider belongs to (the nearest enabled one in its
  // parents), or null for static geometry.
  Rigidbody* attachedRigidbody() const;

  // World-space box around the shape.
  Bounds bounds() const;

  // The surface as world-space triangles (navigation baking, drawing).
  virtual void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const = 0;

  void ReadFields(const FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // ---- for the physics world ----
  // A new shape (owned by the caller) with the object's world scale applied;
  // centred on the shape's own origin (the world adds center()).
  virtual btCollisionShape* CreateShape(const Vector3& scale) const = 0;

 protected:
  Collider() = default;
  // Copies the settings, never the registration with the world.
  Collider(const Collider& other);
  // Called by subclasses whenever their geometry changes.
  void ShapeChanged();
  // A copy of the transform's world matrix with center() applied.
  Matrix4 ShapeMatrix() const;

 private:
  friend class PhysicsWorld;
  friend struct detail::Access;
  bool isTrigger_ = false;
  bool walkable_ = false;
  bool navObstacle_ = false;
  Vector3 center_{0, 0, 0};
  float dynamicFriction_ = 0.6f;
  float staticFriction_ = 0.6f;
  detail::ColliderEntry* entry_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  // The colliders this one never touches (each pairing is kept on both sides).
  std::vector<Ref<Collider>> ignored_;
};

}  // namespace engine
