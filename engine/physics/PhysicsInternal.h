#pragma once
// Internal to the physics area: the links between the components and the
// world's entries, the pairing rule, and the Bullet world for the queries.
#include <cstdint>

#include "engine/core/Math.h"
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
};

inline BodyEntry* EntryOf(const Rigidbody* rb) { return rb ? Access::Entry(const_cast<Rigidbody*>(rb)) : nullptr; }
inline ColliderEntry* EntryOf(const Collider* c) { return c ? Access::Entry(const_cast<Collider*>(c)) : nullptr; }

// Whether two world objects may touch (see PhysicsWorld.h for the rule).
bool ShouldPair(const Proxy* a, const Proxy* b, const uint32_t* ignore, bool checkLayers);
// The collider behind a hit on `p` (index: the compound child, if any).
ColliderEntry* Resolve(const Proxy* p, int index);
GameObject* ObjectOf(const Proxy* p);

btCollisionWorld& BulletWorld(PhysicsWorld& w);
void FrictionChanged(Collider* c);

}  // namespace detail
}  // namespace engine
