#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::AbsScale;
using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Proxy;
using detail::ShapePose;
using detail::ToBt;

namespace {

// Bullet asks for its blocks 16-byte aligned, which malloc gives as it is
// to any block of at least 16 bytes: handing them out directly spares
// Bullet's own padding and bookkeeping (up to 23 bytes a block: a body, its
// shapes, its broadphase nodes). A smaller block is only as aligned as its
// size needs (jemalloc puts an 8-byte block on 8 bytes), so it is asked for
// at the alignment's size. Set before Bullet allocates anything, for good:
// a block must go back the way it came.
void* BulletAlloc(size_t size, int alignment) {
  const auto a = static_cast<size_t>(alignment);
  if (a <= alignof(std::max_align_t)) return std::malloc(size < a ? a : size);
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void BulletFree(void* p) { std::free(p); }
const struct BulletAllocators {
  BulletAllocators() { btAlignedAllocSetCustomAligned(&BulletAlloc, &BulletFree); }
} kBulletAllocators;

// Contact points closer than this still count as touching for collisions
// (a resting body hovers around zero); triggers need a real overlap.
constexpr float kCollisionSlop = 0.01f;
// Later points of a pair are dropped, across all of its manifolds together.
constexpr size_t kMaxContactsPerPair = 4;

// Replaces Bullet's default of multiplying the two values: 0.6 against 0.2 gives 0.4 here, not
// 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// Every shape the world makes for a collider carries its entry, so that the
// pairs inside a body's compound can be told apart.
void Tag(btCollisionShape* shape, ColliderEntry* e) {
  if (shape) shape->setUserPointer(e);
}

// Asked by Bullet before it tests one child of a compound against another
// shape (a child of another compound, or a whole object's shape): two
// colliders that ignore each other get no contact points at all, so the
// solver never pushes them apart. Shapes of no collider (query shapes, an
// empty body's placeholder) always pass.
bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
  const auto* e0 = static_cast<const ColliderEntry*>(s0 ? s0->getUserPointer() : nullptr);
  const auto* e1 = static_cast<const ColliderEntry*>(s1 ? s1->getUserPointer() : nullptr);
  return !(e0 && e1 && detail::Ignoring(e0->collider, e1->collider));
}

}  // namespace

// ------------------------------------------------------------------ Impl

class PhysicsDispatcher : public btCollisionDispatcher {
 public:
  explicit PhysicsDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}
  // Bullet asks this for overlapping pairs at every step, so a change to the layer matrix works
  // from the next step on, without rebuilding any pairs.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return detail::ShouldPair(static_cast<const Proxy*>(a->getUserPointer()),
                              static_cast<const Proxy*>(b->getUserPointer()), ignore, true);
  }
  const uint32_t* ignore = nullptr;
};

// Asked when the broadphase is about to store a pair, and the answer lasts as long as the boxes
// overlap. Layers are therefore left out here and tested later by the dispatcher; otherwise a pair
// refused once would stay missing after its layers were allowed again.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
    if (!a || !b) return false;
    return detail::ShouldPair(static_cast<const Proxy*>(a->getUserPointer()),
                              static_cast<const Proxy*>(b->getUserPointer()), nullptr, false);
  }
};

// A vector lent for the length of one call and handed back for the next, so
// that a step delivers its events without allocating. Calls may nest (a
// callback can end pairs and so deliver more): each gets its own.
template <class T>
class Lent {
 public:
  Lent() {
    auto& free = Free();
    if (!free.empty()) {
      v_ = std::move(free.back());
      free.pop_back();
    }
  }
  ~Lent() {
    v_.clear();
    Free().push_back(std::move(v_));
  }
  Lent(const Lent&) = delete;
  Lent& operator=(const Lent&) = delete;
  std::vector<T>& operator*() { return v_; }
  std::vector<T>* operator->() { return &v_; }

 private:
  static std::vector<std::vector<T>>& Free() {
    static thread_local std::vector<std::vector<T>> free;
    return free;
  }
  std::vector<T> v_;
};

struct PhysicsWorld::Impl {
  // One contact point, seen from the pair's first collider (normals point
  // from the second towards it); the colliders are the pair's own.
  struct Contact {
    Vector3 point;
    Vector3 normal;
    float separation;
  };
  struct Touch {
    Ref<Collider> a, b;
    Vector3 relativeVelocity{0, 0, 0};
    uint32_t firstContact = 0;  // in the contacts of the list that holds it
    uint8_t contactCount = 0;
    bool trigger = false;
    bool ended = false;  // ended by a callback while the step's events are delivered
  };
  using Key = std::pair<int, int>;  // instance ids, lower first
  struct Pair {
    Key key;
    Touch touch;
  };
  // The pairs of a step by key, and their contact points (each pair's in a
  // run, in the order they were met).
  struct PairList {
    std::vector<Pair> pairs;
    std::vector<Contact> contacts;
  };

  btDefaultCollisionConfiguration config;
  PhysicsDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  // The Bullet world, with its loops over kinematic bodies and over the
  // objects' bounds handed to ours (SaveKinematicStates, UpdateBounds).
  class DynamicsWorld : public btDiscreteDynamicsWorld {
   public:
    DynamicsWorld(btDispatcher* d, btBroadphaseInterface* bp, btConstraintSolver* s, btCollisionConfiguration* c,
                  Impl* owner)
        : btDiscreteDynamicsWorld(d, bp, s, c), owner_(owner) {}

    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const { return m_predictiveManifolds; }

   protected:
    void saveKinematicState(btScalar timeStep) override { owner_->SaveKinematicStates(timeStep); }

   public:
    void updateAabbs() override { owner_->UpdateBounds(); }

   private:
    Impl* owner_;
  };
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config, this};
  uint32_t ignore[32] = {};
  // The one child of every body without colliders (keeps its bounds sane);
  // shared, as nothing changes it.
  btSphereShape placeholder{0.05f};
  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  // Beside `bodies`, by the same index, what the per-step walks read of every
  // body, packed so that a body that did not move costs them a few bytes
  // instead of its entry, component and Bullet body: its transform, and
  // what is known of it (kSettled*: a result of the last step that the
  // next one would compute again bit for bit, until Unsettle).
  enum : uint8_t { kKinematic = 1, kStateSettled = 2, kVelocitySettled = 4 };
  std::vector<Transform*> bodyTransforms;
  std::vector<uint8_t> bodyFlags;
  // Beside `colliders`, by the same index: each one's transform.
  std::vector<Transform*> colliderTransforms;
  btScalar settledDt = 0;  // the step length the settled kinematic states were worked out for
  // By the Bullet world's object index: the object there when last seen,
  // its broadphase entry, and whether the bounds that entry holds are the
  // ones the object's pose and shape give (kept until Unsettle or Forget).
  struct Bounds {
    const btCollisionObject* object = nullptr;
    btBroadphaseProxy* proxy = nullptr;
    bool kept = false;
  };
  std::vector<Bounds> bounds;
  btScalar keptSlack = 0;  // Bullet's contact room the kept bounds were worked out with
  std::vector<BodyEntry*> staleBodies;  // compounds to build before the next step or query
  std::vector<BodyEntry*> turnedKinematic;  // dynamic bodies made kinematic since the last step
  std::vector<Transform*> changedScratch;  // Sync's, kept to spare the allocation
  // The body in the world on each object that has any; none for an object
  // of several (its components are asked then, in their order).
  std::unordered_map<const GameObject*, BodyEntry*> bodiesOn;
  PairList touching;  // the pairs touching since the last step
  PairList fresh;     // the step's pairs are built here, then swapped in (empty between steps)
  bool walking = false;  // the step's events are being delivered
  int delivering = 0;    // callbacks under way

  static bool KeyLess(const Pair& p, const Key& k) { return p.key < k; }
  static const Touch* FindPair(const std::vector<Pair>& pairs, const Key& k) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), k, KeyLess);
    return it != pairs.end() && it->key == k ? &it->touch : nullptr;
  }

  Impl() {
    dispatcher.ignore = ignore;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
  }
  ~Impl() {
    for (auto& e : colliders) {
      if (e->object) world.removeCollisionObject(e->object.get());
      detail::Access::Entry(e->collider) = nullptr;
      detail::Access::World(e->collider) = nullptr;
    }
    for (auto& b : bodies) {
      world.removeRigidBody(b->object.get());
      detail::Access::Entry(b->rb) = nullptr;
      detail::Access::World(b->rb) = nullptr;
    }
  }

  // ---- binding colliders to Bullet objects ----
  // The first body (in component order) of the nearest object up the tree
  // that has one. Objects are looked up in bodiesOn, so an object of many
  // colliders is not searched once per collider.
  BodyEntry* FindBody(const Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (!go) continue;
      auto it = bodiesOn.find(go);
      if (it == bodiesOn.end()) continue;
      if (it->second) return it->second;
      for (Rigidbody* rb : go->GetComponents<Rigidbody>())
        if (BodyEntry* b = detail::EntryOf(rb)) return b;
    }
    return nullptr;
  }

  void Bind(ColliderEntry* e) { BindTo(e, FindBody(e->collider)); }

  void BindTo(ColliderEntry* e, BodyEntry* body) {
    Collider* c = e->collider;
    e->parent = c->transform()->parent();
    e->body = body;
    ShapePose(c, e->pos, e->rot, e->scale);
    e->shape.reset(c->CreateShape(e->scale));
    if (!e->shape) return;
    Tag(e->shape.get(), e);
    if (e->body && !c->isTrigger()) {
      e->body->children.push_back(e);
      MarkStale(e->body);
      return;
    }
    e->object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = e->object.get();
    o->setCollisionShape(e->shape.get());
    o->setUserPointer(&e->proxy);
    o->setFriction(c->dynamicFriction());
    o->setWorldTransform(ToBt(e->pos, e->rot));
    if (c->isTrigger()) {
      o->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
      o->setActivationState(DISABLE_DEACTIVATION);
    } else {
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      o->setActivationState(ISLAND_SLEEPING);
    }
    world.addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    Forget(o);
  }

  void Unbind(ColliderEntry* e) {
    if (e->object) {
      world.removeCollisionObject(e->object.get());
      e->object.reset();
    } else if (e->body) {
      auto& ch = e->body->children;
      ch.erase(std::remove(ch.begin(), ch.end(), e), ch.end());
      if (e->shape) {
        Tag(e->shape.get(), nullptr);  // the entry may go before the shape does
        e->body->retired.push_back(std::move(e->shape));
      }
      MarkStale(e->body);
    }
    e->shape.reset();
    e->body = nullptr;
  }

  void Rebind(ColliderEntry* e) {
    Unbind(e);
    Bind(e);
  }

  // Adding a body's colliders one by one builds its compound once, not once
  // per collider (a body of n colliders would cost n^2).
  void MarkStale(BodyEntry* b) {
    if (b->compoundStale) return;
    b->compoundStale = true;
    staleBodies.push_back(b);
  }

  void RebuildStale() {
    for (BodyEntry* b : staleBodies)
      if (b->compoundStale) RebuildCompound(b);  // marks nothing
    staleBodies.clear();
  }

  // Makes the body's compound from its children's shapes.
  void RebuildCompound(BodyEntry* b) {
    Transform* t = b->rb->transform();
    b->pos = t->position();
    b->rot = t->rotation();
    b->scale = AbsScale(t->lossyScale());
    const btTransform bodyPose = ToBt(b->pos, b->rot);
    const btTransform inv = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>();
    float friction = 0.6f;
    bool first = true;
    for (ColliderEntry* ce : b->children) {
      Vector3 p, s;
      Quaternion q;
      ShapePose(ce->collider, p, q, s);
      if (s != ce->scale || !ce->shape) {
        ce->scale = s;
        ce->shape.reset(ce->collider->CreateShape(s));
        Tag(ce->shape.get(), ce);
      }
      if (!ce->shape) continue;
      compound->addChildShape(inv * ToBt(p, q), ce->shape.get());
      if (first) friction = ce->collider->dynamicFriction();
      first = false;
    }
    // Children without a shape were skipped: keep the index map exact.
    b->children.erase(std::remove_if(b->children.begin(), b->children.end(), [](auto* ce) { return !ce->shape; }),
                      b->children.end());
    if (b->children.empty()) compound->addChildShape(btTransform::getIdentity(), &placeholder);
    btRigidBody* o = b->object.get();
    o->setCollisionShape(compound.get());
    o->setFriction(friction);
    b->compound = std::move(compound);
    b->retired.clear();
    b->compoundStale = false;
    ApplyMass(b);
    o->setWorldTransform(bodyPose);
    b->poseFromStep = false;
    Unsettle(b);
    if (o->getBroadphaseHandle()) {
      world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
      world.updateSingleAabb(o);
    }
  }

  void ApplyMass(BodyEntry* b) {
    btRigidBody* o = b->object.get();
    const Rigidbody* rb = b->rb;
    if (rb->isKinematic()) {
      o->setMassProps(0, btVector3(0, 0, 0));
    } else {
      const float m = std::max(rb->mass(), 1e-4f);
      btVector3 inertia(0, 0, 0);
      if (!b->children.empty())
        b->compound->calculateLocalInertia(m, inertia);
      else
        placeholder.calculateLocalInertia(m, inertia);
      o->setMassProps(m, inertia);
    }
    o->updateInertiaTensor();
  }

  // Pushes kind, gravity and constraints; re-adds the body when it changed kind.
  void ApplySettings(BodyEntry* b) {
    btRigidBody* o = b->object.get();
    const Rigidbody* rb = b->rb;
    const bool kinematic = rb->isKinematic();
    const bool readd = o->getBroadphaseHandle() && kinematic != b->kinematicInWorld;
    if (readd && kinematic && b->poseFromStep) turnedKinematic.push_back(b);
    if (readd) world.removeRigidBody(o);
    int flags = o->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    o->setCollisionFlags(flags);
    o->setActivationState(DISABLE_DEACTIVATION);
    ApplyMass(b);
    int rbFlags = o->getFlags();
    if (rb->useGravity() && !kinematic) {
      rbFlags &= ~BT_DISABLE_WORLD_GRAVITY;
      o->setFlags(rbFlags);
      o->setGravity(world.getGravity());
    } else {
      o->setFlags(rbFlags | BT_DISABLE_WORLD_GRAVITY);
      o->setGravity(btVector3(0, 0, 0));
    }
    const int c = rb->constraints();
    using namespace RigidbodyConstraints;
    o->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1, c & FreezePositionZ ? 0 : 1));
    o->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1, c & FreezeRotationZ ? 0 : 1));
    if (kinematic) {
      o->setLinearVelocity(btVector3(0, 0, 0));
      o->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (readd || !o->getBroadphaseHandle()) {
      world.addRigidBody(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      if (!(rb->useGravity() && !kinematic)) o->setGravity(btVector3(0, 0, 0));
    }
    b->kinematicInWorld = kinematic;
    bodyFlags[b->index] = kinematic ? kKinematic : 0;  // nothing settled
    Forget(o);
  }

  // ---- what a step may skip ----
  // Forgets what is settled of a body: called by whatever sets its pose, its
  // previous pose or its velocities.
  void Unsettle(const BodyEntry* b) {
    bodyFlags[b->index] &= ~(kStateSettled | kVelocitySettled);
    Forget(b->object.get());
  }
  // Forgets the bounds kept for the object (called too when one is added:
  // it may take the place and the address of one gone).
  void Forget(const btCollisionObject* o) {
    const int i = o->getWorldArrayIndex();
    if (i >= 0 && static_cast<size_t>(i) < bounds.size()) bounds[static_cast<size_t>(i)] = Bounds();
  }

  // Bullet's pass over the bounds of every active object before it looks
  // for pairs, in its order (the broadphase files its entries in the order
  // they are handed over), with the same values. A kinematic body's bounds,
  // once worked out, stay in its broadphase entry until something sets its
  // pose or shape: they are handed over again from there, without reading
  // the body or its shape.
  void UpdateBounds() {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    const size_t n = static_cast<size_t>(objects.size());
    if (bounds.capacity() < n) bounds.reserve(n + n / 2);  // objects come and go: room to grow in place
    bounds.resize(n);
    btBroadphaseInterface* bp = world.getBroadphase();
    btDispatcher* d = world.getDispatcher();
    const bool all = world.getForceUpdateAllAabbs();
    if (gContactBreakingThreshold != keptSlack) {  // kept bounds hold the old room
      for (Bounds& k : bounds) k.kept = false;
      keptSlack = gContactBreakingThreshold;
    }
    const btVector3 slack(keptSlack, keptSlack, keptSlack);
    constexpr size_t kAhead = 8;  // broadphase entries asked for ahead of the walk
    for (size_t i = 0; i < n; ++i) {
      if (i + kAhead < n)
        if (const btBroadphaseProxy* p = bounds[i + kAhead].proxy) {
          __builtin_prefetch(p);
          __builtin_prefetch(reinterpret_cast<const char*>(p) + 64);
        }
      btCollisionObject* o = objects[static_cast<int>(i)];
      Bounds& k = bounds[i];
      if (k.object != o) k = Bounds{o, nullptr, false};
      if (k.kept) {
        const btVector3 lo = k.proxy->m_aabbMin, hi = k.proxy->m_aabbMax;
        bp->setAabb(k.proxy, lo, hi, d);
        continue;
      }
      if (!all && !o->isActive()) continue;
      const auto* owner = static_cast<const Proxy*>(o->getUserPointer());
      const bool keepable = owner && owner->body && o->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                            o->isKinematicObject() && o->getActivationState() == DISABLE_DEACTIVATION;
      if (!keepable) {
        world.updateSingleAabb(o);
        continue;
      }
      btVector3 lo, hi;
      o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
      lo -= slack;  // room for contacts about to start
      hi += slack;
      if ((hi - lo).length2() >= btScalar(1e12)) {  // Bullet takes such a body out
        world.updateSingleAabb(o);
        continue;
      }
      btBroadphaseProxy* p = o->getBroadphaseHandle();
      bp->setAabb(p, lo, hi, d);
      k.proxy = p;
      k.kept = std::memcmp(&p->m_aabbMin, &lo, sizeof lo) == 0 && std::memcmp(&p->m_aabbMax, &hi, sizeof hi) == 0;
    }
  }

  static bool SameBits(const btTransform& a, const btTransform& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  // What Bullet does before a step for each kinematic body: its velocities
  // from its pose and the pose it had, then that pose kept as the one it
  // had. A body whose last turn found the two poses the same, bit for bit,
  // over a step as long, and that nothing set or touched since, would get
  // the very same again: it is skipped. Each body's turn reads only itself,
  // so the order of the bodies does not matter.
  void SaveKinematicStates(btScalar dt) {
    if (dt != settledDt) {
      for (uint8_t& f : bodyFlags) f &= ~kStateSettled;
      settledDt = dt;
    }
    const size_t n = bodies.size();
    for (size_t i = 0; i < n; ++i) {
      const uint8_t f = bodyFlags[i];
      if ((f & (kKinematic | kStateSettled)) != kKinematic) continue;
      btRigidBody* o = bodies[i]->object.get();
      const bool still = dt != 0 && SameBits(o->getWorldTransform(), o->getInterpolationWorldTransform());
      o->saveKinematicState(dt);
      if (still) bodyFlags[i] = f | kStateSettled;
    }
  }

  // The solver writes the velocities (and, splitting impulses, the pose) of
  // every body of a contact it solves, kinematic ones too.
  void UnsettleSolved() {
    auto unsettle = [this](const btCollisionObject* o) {
      const auto* p = static_cast<const Proxy*>(o->getUserPointer());
      if (p && p->body) Unsettle(p->body);
    };
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      unsettle(m->getBody0());
      unsettle(m->getBody1());
    }
    const auto& predictive = world.predictiveManifolds();
    for (int i = 0; i < predictive.size(); ++i) {
      unsettle(predictive[i]->getBody0());
      unsettle(predictive[i]->getBody1());
    }
  }

  // ---- keeping Bullet in step with the transforms ----
  // Only transforms flagged as changed since the last pass are looked at;
  // the flags are cleared once every entry on them has been seen.
  // Before a step the bodies' bounds are left to the step: every body is
  // kept active, and Bullet's step brings the bounds of active objects up to
  // date itself (doing it here as well would do it twice).
  void Sync(bool beforeStep = false) {
    RebuildStale();
    std::vector<Transform*>& changed = changedScratch;
    changed.clear();
    constexpr size_t kAhead = 8;  // transforms asked for ahead of the walk
    for (size_t i = 0, n = bodies.size(); i < n; ++i) {
      if (i + kAhead < n) __builtin_prefetch(&bodyTransforms[i + kAhead]->hasChanged);
      Transform* t = bodyTransforms[i];
      if (!t->hasChanged) continue;
      BodyEntry* b = bodies[i].get();
      changed.push_back(t);
      const Vector3 p = t->position();
      const Quaternion q = t->rotation();
      if (AbsScale(t->lossyScale()) != b->scale) {
        RebuildCompound(b);
        continue;
      }
      if (p == b->pos && q == b->rot) continue;
      b->pos = p;
      b->rot = q;
      const btTransform pose = ToBt(p, q);
      b->object->setWorldTransform(pose);
      // A kinematic body keeps its previous pose for interpolation: Bullet
      // derives from it the velocity it pushes dynamic bodies with.
      if (!b->rb->isKinematic()) b->object->setInterpolationWorldTransform(pose);
      b->poseFromStep = false;
      Unsettle(b);
      if (!beforeStep) world.updateSingleAabb(b->object.get());
    }
    for (size_t i = 0, n = colliders.size(); i < n; ++i) {
      if (i + kAhead < n) __builtin_prefetch(&colliderTransforms[i + kAhead]->hasChanged);
      Transform* t = colliderTransforms[i];
      if (!t->hasChanged) continue;
      ColliderEntry* e = colliders[i].get();
      changed.push_back(t);
      // Moved under another parent: it may belong to another body now.
      if (t->parent() != e->parent) {
        Rebind(e);
        continue;
      }
      if (!e->object) continue;
      Vector3 p, s;
      Quaternion q;
      ShapePose(e->collider, p, q, s);
      if (s != e->scale) {
        Rebind(e);
        continue;
      }
      if (p == e->pos && q == e->rot) continue;
      e->pos = p;
      e->rot = q;
      e->object->setWorldTransform(ToBt(p, q));
      e->object->setInterpolationWorldTransform(ToBt(p, q));
      world.updateSingleAabb(e->object.get());
    }
    for (Transform* t : changed) t->hasChanged = false;
  }

  void Step(float dt) {
    Sync(!btFuzzyZero(dt));  // a step Bullet takes as no time updates no bounds
    SettleTurnedKinematic();
    // Whether a body is kinematic is read from its flags (the kind it is in
    // Bullet as, always its component's): neither its entry nor its
    // component is touched for the many kinematic ones.
    for (size_t i = 0, n = bodies.size(); i < n; ++i) {
      if (bodyFlags[i] & kKinematic) continue;
      BodyEntry* b = bodies[i].get();
      const Rigidbody* rb = b->rb;
      btRigidBody* o = b->object.get();
      const float lin = std::max(0.0f, 1.0f - rb->drag() * dt);
      const float ang = std::max(0.0f, 1.0f - rb->angularDrag() * dt);
      if (lin != 1.0f) o->setLinearVelocity(o->getLinearVelocity() * lin);
      if (ang != 1.0f) o->setAngularVelocity(o->getAngularVelocity() * ang);
    }
    world.stepSimulation(dt, 0, dt);
    UnsettleSolved();
    for (size_t i = 0, n = bodies.size(); i < n; ++i) {
      const uint8_t f = bodyFlags[i];
      BodyEntry* b;
      if (f & kKinematic) {
        // A body that stands where it stood has a zero velocity: once
        // worked out, it stays so until the body is moved.
        if (f & kVelocitySettled) continue;
        b = bodies[i].get();
        const bool still = std::memcmp(&b->pos, &b->prevPos, sizeof b->pos) == 0;
        b->kinematicVelocity = dt > 0 ? (b->pos - b->prevPos) / dt : Vector3(0, 0, 0);
        b->prevPos = b->pos;
        if (still) bodyFlags[i] = f | kVelocitySettled;
        continue;
      }
      b = bodies[i].get();
      Transform* t = b->rb->transform();
      const btTransform& pose = b->object->getWorldTransform();
      t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
      b->pos = t->position();
      b->rot = t->rotation();
      b->prevPos = b->pos;
      b->poseFromStep = true;
    }
    Collect();
  }

  // A body Bullet moved as a dynamic one and that was made kinematic since,
  // not moved by its transform, starts its first kinematic step from its
  // pose as the step left it, taken through a rotation quaternion (what a
  // body's motion state would hand back), so that the step gives it the
  // same slight velocity (and the bodies it touches the same push).
  void SettleTurnedKinematic() {
    for (BodyEntry* b : turnedKinematic) {
      if (!b->poseFromStep || !b->kinematicInWorld) continue;
      btRigidBody* o = b->object.get();
      btTransform pose;  // no time ahead: the world interpolates with latency
      btTransformUtil::integrateTransform(o->getWorldTransform(), o->getInterpolationLinearVelocity(),
                                          o->getInterpolationAngularVelocity(), 0, pose);
      o->setWorldTransform(pose);
      b->poseFromStep = false;
      Unsettle(b);
    }
    turnedKinematic.clear();
  }

  // Drops Bullet's cached pairs of the collider's object (its body's, for a
  // compound child): contact points made before a change of the ignore
  // pairings would otherwise live on in the pair's manifolds.
  void FlushPairsOf(const Collider* c) {
    const ColliderEntry* e = detail::EntryOf(c);
    if (!e) return;
    btCollisionObject* o = e->object ? e->object.get() : e->body ? e->body->object.get() : nullptr;
    if (o && o->getBroadphaseHandle()) world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
  }

  // ---- events ----
  static Vector3 VelocityOf(const ColliderEntry* e) {
    return e->body ? e->body->rb->velocity() : Vector3(0, 0, 0);
  }

  void Collect() {
    // A step taken from inside a callback leaves its events to the next
    // one (the lists being delivered stay as they are).
    if (delivering > 0) return;
    std::vector<Pair>& now = fresh.pairs;
    std::vector<Contact>& points = fresh.contacts;
    // Points in manifold order; consecutive points of one pair make a run.
    const int n = dispatcher.getNumManifolds();
    now.reserve(static_cast<size_t>(n));  // about a pair a manifold
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const auto* pa = static_cast<const Proxy*>(m->getBody0()->getUserPointer());
      const auto* pb = static_cast<const Proxy*>(m->getBody1()->getUserPointer());
      if (!pa || !pb || !detail::ShouldPair(pa, pb, ignore, true)) continue;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& pt = m->getContactPoint(j);
        ColliderEntry* ca = detail::Resolve(pa, pt.m_index0);
        ColliderEntry* cb = detail::Resolve(pb, pt.m_index1);
        if (!ca || !cb || ca == cb) continue;
        if (detail::Ignoring(ca->collider, cb->collider)) continue;
        const bool trigger = ca->collider->isTrigger() || cb->collider->isTrigger();
        if (pt.getDistance() > (trigger ? 0.0f : kCollisionSlop)) continue;
        const bool swap = ca->collider->GetInstanceID() > cb->collider->GetInstanceID();
        ColliderEntry* first = swap ? cb : ca;
        ColliderEntry* second = swap ? ca : cb;
        const Key key{first->collider->GetInstanceID(), second->collider->GetInstanceID()};
        if (now.empty() || now.back().key != key) {
          Pair& p = now.emplace_back();
          p.key = key;
          p.touch.a = first->collider;
          p.touch.b = second->collider;
          p.touch.trigger = trigger;
          p.touch.relativeVelocity = VelocityOf(first) - VelocityOf(second);
          p.touch.firstContact = static_cast<uint32_t>(points.size());
        }
        Touch& t = now.back().touch;
        if (trigger || t.contactCount >= kMaxContactsPerPair) continue;
        const btVector3 nB = pt.m_normalWorldOnB;  // from body1 towards body0
        points.push_back({FromBt(swap ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA()), FromBt(swap ? -nB : nB),
                          pt.getDistance()});
        ++t.contactCount;
      }
    }
    // By pair; runs of one pair met apart are joined, their points in the
    // order they were met.
    std::stable_sort(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    if (std::adjacent_find(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }) !=
        now.end())
      JoinRuns(fresh);
    using detail::Event;
    // Enter or Stay for each pair of the step, then Exit for each pair that
    // no longer touches. The lists are walked in place: a callback that ends
    // pairs (EndPairsOf) only marks them while the walk lasts.
    std::swap(touching, fresh);
    const PairList& before = fresh;
    walking = true;
    for (size_t i = 0; i < touching.pairs.size(); ++i) {
      const Pair& p = touching.pairs[i];
      const Touch& t = p.touch;
      // A callback may have ended the pair already (and sent its Exit).
      if (t.ended || !t.a || !t.b) continue;
      Deliver(FindPair(before.pairs, p.key) ? Event::Stay : Event::Enter, t, touching.contacts.data(), true, true);
    }
    for (const Pair& p : before.pairs) {
      if (!p.touch.a || !p.touch.b || FindPair(touching.pairs, p.key)) continue;
      Deliver(Event::Exit, p.touch, before.contacts.data(), true, true);
    }
    walking = false;
    std::erase_if(touching.pairs, [](const Pair& p) { return p.touch.ended; });
    // The lists of the step before are not kept between steps.
    fresh = PairList();
  }

  // Makes one pair of each key from its runs (sorted by key, in the order
  // they were met), keeping the first points of them all.
  static void JoinRuns(PairList& list) {
    Lent<Contact> joined;
    auto& pairs = list.pairs;
    size_t w = 0;
    for (size_t i = 0; i < pairs.size();) {
      Touch t = pairs[i].touch;
      const Key key = pairs[i].key;
      t.firstContact = static_cast<uint32_t>(joined->size());
      t.contactCount = 0;
      for (; i < pairs.size() && pairs[i].key == key; ++i) {
        const Touch& run = pairs[i].touch;
        for (uint32_t k = 0; k < run.contactCount && t.contactCount < kMaxContactsPerPair; ++k, ++t.contactCount)
          joined->push_back(list.contacts[run.firstContact + k]);
      }
      pairs[w].key = key;
      pairs[w].touch = std::move(t);
      ++w;
    }
    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(w), pairs.end());
    list.contacts.assign(joined->begin(), joined->end());
  }

  void Deliver(detail::Event ev, const Touch& t, const Contact* contacts, bool toA, bool toB) {
    const Contact* first = contacts + t.firstContact;
    ++delivering;
    if (toA) DeliverTo(ev, t.trigger, t.a, t.b, first, t.contactCount, t.relativeVelocity, false);
    if (toB) DeliverTo(ev, t.trigger, t.b, t.a, first, t.contactCount, -t.relativeVelocity, true);
    --delivering;
  }

  static void DeliverTo(detail::Event ev, bool trigger, const Ref<Collider>& self, const Ref<Collider>& other,
                        const Contact* contacts, size_t contactCount, const Vector3& relVel, bool flip) {
    if (!self || !other) return;
    Ref<GameObject> receivers[2] = {Ref<GameObject>(self->gameObject()), Ref<GameObject>()};
    if (Rigidbody* rb = self->attachedRigidbody())
      if (rb->gameObject() != self->gameObject()) receivers[1] = rb->gameObject();
    Lent<ContactPoint> points;
    Collision col;
    if (!trigger) {
      col.collider = other.get();
      col.gameObject = other->gameObject();
      col.transform = other->transform();
      col.rigidbody = other->attachedRigidbody();
      col.relativeVelocity = relVel;
      col.contacts = std::move(*points);
      for (size_t i = 0; i < contactCount; ++i) {
        ContactPoint& cp = col.contacts.emplace_back();
        cp.point = contacts[i].point;
        cp.normal = flip ? -contacts[i].normal : contacts[i].normal;
        cp.separation = contacts[i].separation;
        cp.thisCollider = self.get();
        cp.otherCollider = other.get();
      }
    }
    Lent<Ref<Component>> comps;
    for (auto& go : receivers) {
      if (!go || !go->activeInHierarchy()) continue;
      comps->clear();
      go->AppendComponents(*comps);
      for (auto& cr : *comps) {
        Component* c = cr.get();
        if (!c || !other || !go || !go->activeInHierarchy()) continue;
        Collider* o = other.get();
        switch (ev) {
          case detail::Event::Enter:
            if (trigger) Engine::Guard(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(o); });
            else Engine::Guard(c, "OnCollisionEnter", [&] { c->OnCollisionEnter(col); });
            break;
          case detail::Event::Stay:
            if (trigger) Engine::Guard(c, "OnTriggerStay", [&] { c->OnTriggerStay(o); });
            else Engine::Guard(c, "OnCollisionStay", [&] { c->OnCollisionStay(col); });
            break;
          case detail::Event::Exit:
            if (trigger) Engine::Guard(c, "OnTriggerExit", [&] { c->OnTriggerExit(o); });
            else Engine::Guard(c, "OnCollisionExit", [&] { c->OnCollisionExit(col); });
            break;
        }
      }
    }
    *points = std::move(col.contacts);  // its room goes back with the lent vector
  }

  // Ends every pair of `c` at once, telling the other side.
  void EndPairsOf(const Collider* c) {
    Lent<std::pair<Touch, bool>> ended;  // bool: c is a
    auto ends = [&](Pair& p) {
      if (p.touch.ended || (p.touch.a.get() != c && p.touch.b.get() != c)) return false;
      ended->emplace_back(p.touch, p.touch.a.get() == c);
      return true;
    };
    if (walking) {
      for (Pair& p : touching.pairs)
        if (ends(p)) p.touch.ended = true;
    } else {
      std::erase_if(touching.pairs, ends);
    }
    // The points stay where they are until the next step.
    for (auto& [t, cIsA] : *ended) Deliver(detail::Event::Exit, t, touching.contacts.data(), !cIsA, cIsA);
  }
};

// ------------------------------------------------------------------ detail

namespace detail {

// The centre goes through the full matrix, so scale acts on it: an unrotated object at (10, 0, 0)
// with scale 2 and centre (0, 1, 0) gives (10, 2, 0). Sizes use absolute scale, so a mirrored
// object keeps positive dimensions.
void ShapePose(const Collider* c, Vector3& pos, Quaternion& rot, Vector3& scale) {
  Transform* t = c->transform();
  const Matrix4 m = t->localToWorldMatrix();
  pos = Vector3(m * Vector4(c->center(), 1.0f));
  rot = t->rotation();
  scale = AbsScale(t->lossyScale());
}

BodyEntry*& Access::Entry(Rigidbody* rb) { return rb->entry_; }
ColliderEntry*& Access::Entry(Collider* c) { return c->entry_; }
PhysicsWorld*& Access::World(Rigidbody* rb) { return rb->world_; }
PhysicsWorld*& Access::World(Collider* c) { return c->world_; }
std::vector<Ref<Collider>>& Access::Ignored(Collider* c) { return c->ignored_; }

bool Ignoring(const Collider* a, const Collider* b) {
  if (!a || !b) return false;
  for (const Ref<Collider>& r : Access::Ignored(const_cast<Collider*>(a)))
    if (r.get() == b) return true;
  return false;
}
btCollisionWorld& Access::Bullet(PhysicsWorld& w) { return w.impl_->world; }
void Access::Unsettle(PhysicsWorld& w, const BodyEntry* b) { w.impl_->Unsettle(b); }

// A proxy stands for either one collider or a whole body. For a body the index picks the compound
// child; when it is out of range, such as -1, a lone child is still certain, while with several
// the result is null.
ColliderEntry* Resolve(const Proxy* p, int index) {
  if (p->collider) return p->collider;
  if (!p->body || p->body->children.empty()) return nullptr;
  const auto& ch = p->body->children;
  if (index >= 0 && static_cast<size_t>(index) < ch.size()) return ch[static_cast<size_t>(index)];
  return ch.size() == 1 ? ch[0] : nullptr;
}

// Null for static colliders. A trigger with its own Bullet object still answers with the body it
// hangs under.
const BodyEntry* BodyOf(const Proxy* p) { return p->body ? p->body : p->collider->body; }

GameObject* ObjectOf(const Proxy* p) {
  return p->collider ? p->collider->collider->gameObject() : p->body->rb->gameObject();
}

bool ShouldPair(const Proxy* a, const Proxy* b, const uint32_t* ignore, bool checkLayers) {
  if (!a || !b) return false;
  const BodyEntry* ba = BodyOf(a);
  const BodyEntry* bb = BodyOf(b);
  if (ba && ba == bb) return false;
  if (a->body && a->body->children.empty()) return false;
  if (b->body && b->body->children.empty()) return false;
  const bool ta = a->collider && a->collider->collider->isTrigger();
  const bool tb = b->collider && b->collider->collider->isTrigger();
  if (!ta && !tb) {
    // Solid against solid: a dynamic body on one side.
    const bool da = a->body && !a->body->rb->isKinematic();
    const bool db = b->body && !b->body->rb->isKinematic();
    if (!da && !db) return false;
  } else if (!ba && !bb) {
    // A trigger pairs only where a body (kinematic or dynamic) takes part:
    // a static trigger in static ground reports nothing.
    return false;
  }
  if (checkLayers && ignore) {
    const int la = ObjectOf(a)->layer(), lb = ObjectOf(b)->layer();
    if (ignore[la] & (1u << lb)) return false;
  }
  // Asked of every pair at each step, never to keep a pair out of the
  // broadphase, so that lifting the setting takes effect at once.
  if (checkLayers && a->collider && b->collider && Ignoring(a->collider->collider, b->collider->collider))
    return false;
  return true;
}

}  // namespace detail

// ------------------------------------------------------------------ PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().GetOrAddSystem<PhysicsWorld>(); }

void PhysicsWorld::OnFixedStep(float dt) { impl_->Step(dt); }
void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }
void PhysicsWorld::SetGravity(const Vector3& g) {
  impl_->world.setGravity(ToBt(g));
  // Each Bullet body holds its own gravity, so all are set again; those without gravity stay at
  // zero.
  for (auto& b : impl_->bodies) impl_->ApplySettings(b.get());
}

// Layers outside 0 to 31 are ignored, as they have no bit. Ignoring 3 and 5 sets bit 5 of
// ignore[3] and bit 3 of ignore[5].
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    impl_->ignore[a] |= 1u << b;
    impl_->ignore[b] |= 1u << a;
  } else {
    impl_->ignore[a] &= ~(1u << b);
    impl_->ignore[b] &= ~(1u << a);
  }
}
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return impl_->ignore[a] & (1u << b);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b || a == b) return;
  auto set = [ignore](Collider* self, Collider* other) {
    auto& list = detail::Access::Ignored(self);
    std::erase_if(list, [other](const Ref<Collider>& r) { return !r || r.get() == other; });
    if (ignore) list.emplace_back(other);
  };
  set(a, b);
  set(b, a);
  impl_->FlushPairsOf(a);
  impl_->FlushPairsOf(b);
}

int PhysicsWorld::touchingPairCount() const {
  const auto& pairs = impl_->touching.pairs;
  return static_cast<int>(std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return !p.touch.ended; }));
}

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = c;
  e->proxy.collider = e.get();
  e->index = impl_->colliders.size();
  c->entry_ = e.get();
  c->world_ = this;
  ColliderEntry* raw = e.get();
  impl_->colliders.push_back(std::move(e));
  impl_->colliderTransforms.push_back(c->transform());
  impl_->Bind(raw);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  ColliderEntry* e = c->entry_;
  if (!e) return;
  impl_->EndPairsOf(c);
  e = c->entry_;  // a callback may have removed it already
  if (!e) return;
  impl_->Unbind(e);
  auto& list = impl_->colliders;
  const size_t i = e->index;
  c->entry_ = nullptr;
  c->world_ = nullptr;
  auto& transforms = impl_->colliderTransforms;
  if (i != list.size() - 1) {
    std::swap(list[i], list.back());
    list[i]->index = i;
    transforms[i] = transforms.back();
  }
  list.pop_back();
  transforms.pop_back();
}

// Makes shape and Bullet object anew, since a change may turn a compound child into a trigger or
// back.
void PhysicsWorld::ColliderChanged(Collider* c) {
  if (ColliderEntry* e = c->entry_) impl_->Rebind(e);
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
  if (rb->entry_) return;
  auto b = std::make_unique<BodyEntry>();
  b->rb = rb;
  b->proxy.body = b.get();
  b->index = impl_->bodies.size();
  b->compound = std::make_unique<btCompoundShape>();
  b->compound->addChildShape(btTransform::getIdentity(), &impl_->placeholder);
  Transform* t = rb->transform();
  b->pos = b->prevPos = t->position();
  b->rot = t->rotation();
  const btTransform pose = ToBt(b->pos, b->rot);
  // No motion state: the world reads and writes the body's own pose (a
  // kinematic body is moved by setting it, a dynamic one read back from it).
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b->compound.get(), btVector3(0, 0, 0));
  info.m_startWorldTransform = pose;
  b->object = std::make_unique<btRigidBody>(info);
  b->object->setUserPointer(&b->proxy);
  b->object->setWorldTransform(pose);
  BodyEntry* raw = b.get();
  rb->entry_ = raw;
  rb->world_ = this;
  impl_->bodies.push_back(std::move(b));
  impl_->bodyTransforms.push_back(t);
  impl_->bodyFlags.push_back(0);
  if (auto [it, added] = impl_->bodiesOn.try_emplace(rb->gameObject(), raw); !added) it->second = nullptr;
  impl_->ApplySettings(raw);
  raw->object->setLinearVelocity(ToBt(rb->velocity_));
  raw->object->setAngularVelocity(ToBt(rb->angularVelocity_));
  // Colliders below that were static or belonged to a parent body join it
  // (colliders of one object share the answer).
  const Transform* last = nullptr;
  BodyEntry* lastBody = nullptr;
  for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(true)) {
    if (!c->entry_) continue;
    if (c->transform() != last) {
      last = c->transform();
      lastBody = impl_->FindBody(c);
    }
    if (lastBody != c->entry_->body) {
      impl_->Unbind(c->entry_);
      impl_->BindTo(c->entry_, lastBody);
    }
  }
  impl_->RebuildCompound(raw);
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
  BodyEntry* b = rb->entry_;
  if (!b) return;
  if (!rb->isKinematic()) {
    rb->velocity_ = FromBt(b->object->getLinearVelocity());
    rb->angularVelocity_ = FromBt(b->object->getAngularVelocity());
  }
  std::vector<ColliderEntry*> members = b->children;
  for (auto& ce : impl_->colliders)
    if (ce->body == b && ce->object) members.push_back(ce.get());
  impl_->world.removeRigidBody(b->object.get());
  std::erase(impl_->staleBodies, b);
  std::erase(impl_->turnedKinematic, b);
  if (auto it = impl_->bodiesOn.find(rb->gameObject()); it != impl_->bodiesOn.end()) {
    if (it->second == b) {
      impl_->bodiesOn.erase(it);
    } else if (!it->second) {
      // One of several went: the map names the one left, if only one is.
      BodyEntry* left = nullptr;
      int count = 0;
      for (Rigidbody* other : rb->gameObject()->GetComponents<Rigidbody>())
        if (BodyEntry* e = detail::EntryOf(other); e && e != b) {
          left = e;
          ++count;
        }
      if (count == 0) impl_->bodiesOn.erase(it);
      else it->second = count == 1 ? left : nullptr;
    }
  }
  rb->entry_ = nullptr;
  rb->world_ = nullptr;
  b->children.clear();
  // Its colliders become static geometry (or join a body further up).
  for (ColliderEntry* ce : members) {
    if (ce->object) impl_->world.removeCollisionObject(ce->object.get());
    ce->object.reset();
    ce->shape.reset();
    ce->body = nullptr;
    impl_->Bind(ce);
  }
  auto& list = impl_->bodies;
  auto& transforms = impl_->bodyTransforms;
  auto& flags = impl_->bodyFlags;
  const size_t i = b->index;
  if (i != list.size() - 1) {
    std::swap(list[i], list.back());
    list[i]->index = i;
    transforms[i] = transforms.back();
    flags[i] = flags.back();
  }
  list.pop_back();
  transforms.pop_back();
  flags.pop_back();
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
  if (BodyEntry* b = rb->entry_) impl_->ApplySettings(b);
}

namespace detail {
btCollisionWorld& BulletWorld(PhysicsWorld& w) { return Access::Bullet(w); }
void FrictionChanged(Collider* c) {
  ColliderEntry* e = EntryOf(c);
  if (!e) return;
  if (e->object) e->object->setFriction(c->dynamicFriction());
  // Only the first child's friction counts for a compound, as in RebuildCompound.
  if (e->IsChild() && !e->body->children.empty() && e->body->children[0] == e)
    e->body->object->setFriction(c->dynamicFriction());
}
}  // namespace detail

}  // namespace engine
