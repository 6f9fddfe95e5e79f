/*
 * Answers ray, sweep and overlap queries on the Bullet world and forwards gravity and ignore
 * settings. A query gets the world through World(), which brings moved transforms up to date, and
 * describes what it accepts in a QueryFilter. Casts first put the colliders their start shape
 * overlaps into the filter's excluded set, then let a callback keep the closest accepted hit.
 * Bullet deals in collision objects; their user pointer leads to a Proxy, which stands for a
 * single collider or for a body whose compound shape holds several.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::ColliderEntry;
using detail::FromBt;
using detail::Proxy;
using detail::ToBt;

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

namespace {

// Casts never reach further than this (Bullet needs finite ends).
constexpr float kMaxCastDistance = 100000.0f;
// A collider counts as overlapping a cast's start when it is this deep in it
// (a body resting on the ground does not hide the ground from its casts).
constexpr float kStartOverlapDepth = 0.005f;

// What a query accepts.
struct QueryFilter {
  // Bit n admits layer n: a mask of 5 (binary 101) accepts layers 0 and 2, and a mask of 0 accepts
  // nothing.
  int layerMask = Physics::kAllLayers;
  bool triggers = false;
  const GameObject* ignore = nullptr;
  // Filled by ExcludeStartOverlaps before the cast runs. The callbacks hold the filter by
  // reference, so it must outlive them.
  std::unordered_set<const ColliderEntry*> excluded;

  // A coarse test on the whole object. A body passes as soon as one of its colliders does, so each
  // hit still has to go through Accepts. Objects without a user pointer are skipped.
  bool AcceptsObject(const btCollisionObject* o) const {
    const auto* p = static_cast<const Proxy*>(o->getUserPointer());
    if (!p) return false;
    if (p->collider) return Accepts(p->collider);
    // A body: its colliders are checked one by one; one with all of them
    // left out (the caster's own body, say) is skipped before any shape test.
    for (const ColliderEntry* e : p->body->children)
      if (Accepts(e)) return true;
    return false;
  }
  bool Accepts(const ColliderEntry* e) const {
    if (!e) return false;
    const Collider* c = e->collider;
    if (c->isTrigger() && !triggers) return false;
    if (!(layerMask & (1 << c->gameObject()->layer()))) return false;
    if (excluded.count(e)) return false;
    if (ignore) {
      // A collider is ignored when it hangs under the given object itself, or when the body it is
      // attached to does.
      const Transform* root = ignore->transform();
      if (c->transform()->IsChildOf(root)) return false;
      if (e->body && e->body->rb->transform()->IsChildOf(root)) return false;
    }
    return true;
  }
};

// For a compound shape Bullet puts the child's index in m_triangleIndex. For a lone mesh collider
// the same field is a triangle number, which is why the callers use it only for bodies.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : 0; }

struct RayCallback : btCollisionWorld::RayResultCallback {
  const QueryFilter& filter;
  ColliderEntry* best = nullptr;
  btVector3 normal{0, 0, 0};
  explicit RayCallback(const QueryFilter& f) : filter(f) {}

  // Overrides Bullet's own group and mask test, so what a cast can hit depends on the filter and
  // not on which layers collide.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptsObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const auto* p = static_cast<const Proxy*>(r.m_collisionObject->getUserPointer());
    ColliderEntry* e = detail::Resolve(p, p && p->body ? ChildIndex(r.m_localShapeInfo) : 0);
    // Returning the old fraction leaves the ray at its present length, so a rejected collider does
    // not hide one behind it. The fraction starts at 1, so a hit exactly at the far end is not
    // reported, and of two equal hits the first stays.
    if (!filter.Accepts(e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    best = e;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  const QueryFilter& filter;
  ColliderEntry* best = nullptr;
  btVector3 normal{0, 0, 0}, point{0, 0, 0};
  explicit SweepCallback(const QueryFilter& f) : filter(f) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return filter.AcceptsObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const auto* p = static_cast<const Proxy*>(r.m_hitCollisionObject->getUserPointer());
    // Same scheme as in RayCallback: find the collider, reject it or shorten the sweep to it.
    ColliderEntry* e = detail::Resolve(p, p && p->body ? ChildIndex(r.m_localShapeInfo) : 0);
    if (!filter.Accepts(e) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    best = e;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Despite its name, Bullet gives this point in world space, so it needs no transform, unlike
    // the normal.
    point = r.m_hitPointLocal;
    return r.m_hitFraction;
  }
};

btCollisionWorld& World() {
  PhysicsWorld& w = PhysicsWorld::Get();
  // Must come before the query, or it would see colliders where they stood at the last sync.
  w.SyncTransforms();
  return detail::BulletWorld(w);
}

struct AabbCollector : btBroadphaseAabbCallback {
  std::vector<btCollisionObject*> objects;
  bool process(const btBroadphaseProxy* p) override {
    objects.push_back(static_cast<btCollisionObject*>(p->m_clientObject));
    return true;
  }
};

struct PairContact : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    // Bullet may also report points that are close but still apart; those have a positive distance
    // and do not count.
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};

// Whether two convex shapes overlap (GJK; no penetration depth needed). The
// distance is between the shapes without their margins (a sphere is its
// centre), so the margins come off it.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
  btGjkEpaSolver2::sResults r;
  // False means no distance was found, as when the shapes overlap even without their margins; it
  // is taken as an overlap.
  if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, btVector3(1, 0, 0), r)) return true;
  // Two spheres of radius 0.5 with centres 0.8 apart give 0.8 - 0.5 - 0.5 = -0.2, an overlap.
  return r.distance - a.getMargin() - b.getMargin() <= 0;
}

// Colliders of `filter` that `probe` at `pose` overlaps.
std::unordered_set<ColliderEntry*> Overlapping(btCollisionWorld& world, btConvexShape& probe, const btTransform& pose,
                                               const QueryFilter& filter) {
  std::unordered_set<ColliderEntry*> found;
  btVector3 lo, hi;
  // The broadphase compares boxes only, so it yields candidates that the exact tests below confirm
  // or drop.
  probe.getAabb(pose, lo, hi);
  AabbCollector candidates;
  world.getBroadphase()->aabbTest(lo, hi, candidates);
  btCollisionObject probeObject;
  probeObject.setCollisionShape(&probe);
  probeObject.setWorldTransform(pose);
  for (btCollisionObject* o : candidates.objects) {
    const auto* p = static_cast<const Proxy*>(o->getUserPointer());
    if (!p || !filter.AcceptsObject(o)) continue;
    const btCollisionShape* shape = o->getCollisionShape();
    if (p->collider) {
      bool hit = false;
      // GJK needs convex shapes. A concave one, such as a triangle mesh, goes through Bullet's
      // contact test with the probe wrapped in a temporary object.
      if (shape->isConvex()) {
        hit = ConvexOverlap(probe, pose, *static_cast<const btConvexShape*>(shape), o->getWorldTransform());
      } else {
        PairContact cb;
        world.contactPairTest(&probeObject, o, cb);
        hit = cb.touching;
      }
      if (hit && filter.Accepts(p->collider)) found.insert(p->collider);
      continue;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    const auto& children = p->body->children;
    // Child shape i belongs to children[i], so the two lists must keep the same order. The second
    // bound guards against the compound having more shapes than the list has entries.
    for (int i = 0; i < compound->getNumChildShapes() && static_cast<size_t>(i) < children.size(); ++i) {
      const btCollisionShape* child = compound->getChildShape(i);
      if (!child->isConvex() || !filter.Accepts(children[static_cast<size_t>(i)])) continue;
      const btTransform tc = o->getWorldTransform() * compound->getChildTransform(i);
      if (ConvexOverlap(probe, pose, *static_cast<const btConvexShape*>(child), tc))
        found.insert(children[static_cast<size_t>(i)]);
    }
  }
  return found;
}

// The cast's start shape, a little smaller: what it overlaps is left out.
void ExcludeStartOverlaps(btCollisionWorld& world, btConvexShape& shape, const btTransform& pose, QueryFilter& filter) {
  for (ColliderEntry* e : Overlapping(world, shape, pose, filter)) filter.excluded.insert(e);
}

bool Sweep(btConvexShape& shape, const btQuaternion& rot, const Vector3& origin, const Vector3& direction,
           RaycastHit* hit, float maxDistance, int layerMask, const GameObject* ignore) {
  const float len = glm::length(direction);
  // Written this way, a zero or NaN direction or distance is refused before the division below.
  if (!(len > 0) || !(maxDistance > 0)) return false;
  const float dist = std::min(maxDistance, kMaxCastDistance);
  const Vector3 dir = direction / len;
  btCollisionWorld& world = World();
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.ignore = ignore;
  const btTransform from(rot, ToBt(origin));
  const btTransform to(rot, ToBt(origin + dir * dist));
  {
    // Only the radius shrinks. A sphere of radius 0.5 resting on the ground is probed with 0.495,
    // which leaves a gap of 0.005, so the ground is not excluded and a downward sweep still hits
    // it. A radius below 0.005 becomes 0.
    btConvexShape* probe = &shape;
    btSphereShape sphereProbe(0);
    btCapsuleShape capsuleProbe(0, 0);
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
      sphereProbe = btSphereShape(std::max(0.0f, static_cast<btSphereShape&>(shape).getRadius() - kStartOverlapDepth));
      probe = &sphereProbe;
    } else if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
      auto& c = static_cast<btCapsuleShape&>(shape);
      // Bullet's second argument is the length between the cap centres, so twice the half height
      // keeps the segment as it was.
      capsuleProbe = btCapsuleShape(std::max(0.0f, c.getRadius() - kStartOverlapDepth), 2 * c.getHalfHeight());
      probe = &capsuleProbe;
    }
    ExcludeStartOverlaps(world, *probe, from, filter);
  }
  SweepCallback cb(filter);
  world.convexSweepTest(&shape, from, to, cb);
  if (!cb.best) return false;
  if (hit) {
    hit->collider = cb.best->collider;
    // How far the shape's centre travels until contact, not the distance from the origin to the
    // hit point: a fraction of 0.25 on a sweep of 8 gives 2.
    hit->distance = cb.m_closestHitFraction * dist;
    hit->point = FromBt(cb.point);
    // A normal near zero cannot be normalised and is reported as the zero vector.
    hit->normal = FromBt(cb.normal.fuzzyZero() ? btVector3(0, 0, 0) : cb.normal.normalized());
  }
  return true;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                      int layerMask, const GameObject* ignore) {
  const float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
  const float dist = std::min(maxDistance, kMaxCastDistance);
  const Vector3 end = origin + direction / len * dist;
  btCollisionWorld& world = World();
  QueryFilter filter;
  filter.layerMask = layerMask;
  filter.ignore = ignore;
  // A ray has no thickness, so its start is probed with a point, and a ray that begins inside a
  // collider passes out of it unhindered.
  btSphereShape point(0);
  ExcludeStartOverlaps(world, point, btTransform(btQuaternion::getIdentity(), ToBt(origin)), filter);
  RayCallback cb(filter);
  const btVector3 from = ToBt(origin), to = ToBt(end);
  world.rayTest(from, to, cb);
  if (!cb.best) return false;
  if (hit) {
    hit->collider = cb.best->collider;
    hit->distance = cb.m_closestHitFraction * dist;
    hit->point = FromBt(from.lerp(to, cb.m_closestHitFraction));
    hit->normal = FromBt(cb.normal.fuzzyZero() ? btVector3(0, 0, 0) : cb.normal.normalized());
  }
  return true;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit, int layerMask,
                       const GameObject* ignore) {
  // Serves as direction and, by its length, as range. With start equal to end the length is 0 and
  // Raycast returns false.
  const Vector3 d = end - start;
  return Raycast(start, d, hit, glm::length(d), layerMask, ignore);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                         float maxDistance, int layerMask, const GameObject* ignore) {
  // A zero or negative radius still sweeps, as a tiny sphere.
  btSphereShape sphere(std::max(radius, 1e-3f));
  return Sweep(sphere, btQuaternion::getIdentity(), origin, direction, hit, maxDistance, layerMask, ignore);
}

bool Physics::CapsuleCast(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction,
                          RaycastHit* hit, float maxDistance, int layerMask, const GameObject* ignore) {
  const Vector3 axis = p2 - p1;
  const float len = glm::length(axis);
  // p1 and p2 are the centres of the two caps: 1 apart with radius 0.5, they make a capsule 2
  // long. The sweep starts from their midpoint.
  btCapsuleShape capsule(std::max(radius, 1e-3f), len);
  // Bullet's capsule lies along Y; turn Y onto the capsule's axis.
  btQuaternion rot = btQuaternion::getIdentity();
  // With the points practically in one place there is no axis to divide out; the capsule is then
  // as good as a sphere and needs no turn.
  if (len > 1e-6f) rot = shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / len));
  return Sweep(capsule, rot, (p1 + p2) * 0.5f, direction, hit, maxDistance, layerMask, ignore);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              bool includeTriggers) {
  btCollisionWorld& world = World();
  QueryFilter filter;
  filter.layerMask = layerMask;
  // Only this query can include triggers; the casts leave the filter's default, which skips them.
  filter.triggers = includeTriggers;
  btSphereShape sphere(std::max(radius, 1e-3f));
  auto found = Overlapping(world, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), filter);
  std::vector<Collider*> out;
  for (ColliderEntry* e : found) out.push_back(e->collider);
  // The set is unordered and keyed by pointers, so sorting by instance id makes the order of the
  // result repeatable.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  return out;
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Get().SetGravity(g); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  // Null colliders and a collider paired with itself are quietly ignored.
  if (!a || !b || a == b) return;
  PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return detail::Ignoring(a, b); }

}  // namespace engine
