#pragma once
// Internal to the physics area: the links between the components and the
// world's entries, the pairing rule, the pose of a collider's shape, and
// the Bullet world for the queries.
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsEntries.h"

class btCollisionWorld;

namespace engine {
class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

namespace detail {

enum class Event { Enter, Stay, Exit };

struct Access {
  static BodyEntry*& Entry(Rigidbody* rb);
  static ColliderEntry*& Entry(Collider* c);
  static PhysicsWorld*& World(Rigidbody* rb);
  static PhysicsWorld*& World(Collider* c);
  static std::vector<Ref<Collider>>& Ignored(Collider* c);
  static btCollisionWorld& Bullet(PhysicsWorld& w);
  // To call after setting a body's pose, previous pose or velocities from
  // outside the world (the step skips what it knows to be settled).
  static void Unsettle(PhysicsWorld& w, const BodyEntry* b);
};

inline BodyEntry* EntryOf(const Rigidbody* rb) { return rb ? Access::Entry(const_cast<Rigidbody*>(rb)) : nullptr; }
inline ColliderEntry* EntryOf(const Collider* c) { return c ? Access::Entry(const_cast<Collider*>(c)) : nullptr; }

inline Vector3 AbsScale(const Vector3& s) { return {std::abs(s.x), std::abs(s.y), std::abs(s.z)}; }
// The pose of a collider's shape: its object's world pose moved by center(),
// and the size of its world scale.
void ShapePose(const Collider* c, Vector3& pos, Quaternion& rot, Vector3& scale);

// Whether two world objects may touch (see PhysicsWorld.h for the rule).
bool ShouldPair(const Proxy* a, const Proxy* b, const uint32_t* ignore, bool checkLayers);
// Whether the two were told never to touch (Physics::IgnoreCollision).
bool Ignoring(const Collider* a, const Collider* b);
// The collider behind a hit on `p` (index: the compound child, if any).
ColliderEntry* Resolve(const Proxy* p, int index);
GameObject* ObjectOf(const Proxy* p);

btCollisionWorld& BulletWorld(PhysicsWorld& w);
void FrictionChanged(Collider* c);

}  // namespace detail
}  // namespace engine
