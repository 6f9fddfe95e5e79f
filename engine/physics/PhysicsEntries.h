#pragma once
// Internal to the physics area: what the world keeps for each registered
// collider and body, and the conversions between engine and Bullet types.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class Rigidbody;

namespace detail {

struct ColliderEntry;
struct BodyEntry;

// The user pointer of every Bullet object of the world.
struct Proxy {
  ColliderEntry* collider = nullptr;  // a collider's own object (static or trigger)
  BodyEntry* body = nullptr;          // a body's object (its colliders compounded)
};

struct ColliderEntry {
  Collider* collider = nullptr;
  BodyEntry* body = nullptr;  // the body it belongs to (compound child or trigger)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // own object: static geometry or trigger
  Proxy proxy;
  size_t index = 0;  // in the world's list
  const void* parent = nullptr;  // the transform's parent when bound
  Vector3 pos{0, 0, 0}, scale{1, 1, 1};
  Quaternion rot{1, 0, 0, 0};
  bool IsChild() const { return body && !object && shape; }
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> object;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderEntry*> children;        // by compound child index (once rebuilt)
  // Shapes of removed children, alive until the compound is built again
  // (the stale compound still points at them).
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  Proxy proxy;
  size_t index = 0;
  Vector3 pos{0, 0, 0}, scale{1, 1, 1};
  Quaternion rot{1, 0, 0, 0};
  Vector3 prevPos{0, 0, 0};
  Vector3 kinematicVelocity{0, 0, 0};
  bool kinematicInWorld = false;  // the kind it was added to Bullet as
  // Children were added or removed since the compound was built: it is built
  // again once, before the next step or query.
  bool compoundStale = false;
  // Bullet's last step moved it (as a dynamic body) and nothing has set its
  // pose since; see PhysicsWorld::Impl::SettleTurnedKinematic.
  bool poseFromStep = false;
};

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace detail
}  // namespace engine
