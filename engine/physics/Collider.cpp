/*
 * Holds the settings that the collider shapes share and tells the physics world when they change.
 * Enabling a collider adds it to the world and disabling removes it. While it is registered, the
 * trigger and centre setters pass through ShapeChanged; outside the world that call does nothing.
 * ReadFields writes the members directly and notifies nobody.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// The ignored pairings are not copied either, so the copy may touch colliders that the original
// ignores.
Collider::Collider(const Collider& o)
    : Component(o),
      isTrigger_(o.isTrigger_),
      walkable_(o.walkable_),
      navObstacle_(o.navObstacle_),
      center_(o.center_),
      dynamicFriction_(o.dynamicFriction_),
      staticFriction_(o.staticFriction_) {}

Collider::~Collider() {
  // Covers destruction without OnDisable; the world's entry would otherwise keep a pointer to this
  // collider.
  if (world_ && entry_) world_->RemoveCollider(this);
  // The other side of each pairing forgets this collider (and any other that
  // is gone by now).
  for (const Ref<Collider>& r : ignored_)
    if (Collider* other = r.get())
      std::erase_if(other->ignored_, [this](const Ref<Collider>& x) { return !x || x.get() == this; });
}

void Collider::SetIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& c) {
  if (c == center_) return;
  center_ = c;
  ShapeChanged();
}

void Collider::SetDynamicFriction(float f) {
  dynamicFriction_ = f < 0 ? 0 : f;
  detail::FrictionChanged(this);
}

void Collider::SetStaticFriction(float f) { staticFriction_ = f < 0 ? 0 : f; }

Rigidbody* Collider::attachedRigidbody() const {
  // While registered, the body it was actually attached to counts, even if the hierarchy has
  // changed since.
  if (entry_) return entry_->body ? entry_->body->rb : nullptr;
  // Not in the world: the nearest enabled body above, as it would attach.
  for (Transform* t = transform(); t; t = t->parent())
    if (GameObject* go = t->gameObject())
      for (Rigidbody* rb : go->GetComponents<Rigidbody>())
        if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

Matrix4 Collider::ShapeMatrix() const {
  Matrix4 m = transform()->localToWorldMatrix();
  // The offset applies before the world matrix, so it turns and scales with the object: a centre
  // of (1, 0, 0) under scale 2 lies 2 units from the origin.
  return m * glm::translate(Matrix4(1.0f), center_);
}

Bounds Collider::bounds() const {
  Vector3 pos, scale;
  Quaternion rot;
  detail::ShapePose(this, pos, rot, scale);
  // A temporary shape is built on each call, so this also works outside the world. Without a shape
  // the result is an empty box at the position.
  std::unique_ptr<btCollisionShape> shape(CreateShape(scale));
  if (!shape) return {pos, {0, 0, 0}};
  btVector3 lo, hi;
  shape->getAabb(detail::ToBt(pos, rot), lo, hi);
  return Bounds::FromMinMax(detail::FromBt(lo), detail::FromBt(hi));
}

void Collider::ShapeChanged() {
  if (world_) world_->ColliderChanged(this);
}

void Collider::ReadFields(const FieldReader& f) {
  f.Read("isTrigger", isTrigger_);
  f.Read("center", center_);
  float friction = -1;
  // Read before the specific keys so that they can override it: friction 0.4 with staticFriction
  // 0.8 ends with a static friction of 0.8.
  if (f.Read("friction", friction)) dynamicFriction_ = staticFriction_ = std::max(0.0f, friction);
  f.Read("dynamicFriction", dynamicFriction_);
  f.Read("staticFriction", staticFriction_);
  f.Read("walkable", walkable_);
  f.Read("navObstacle", navObstacle_);
}

void Collider::OnEnable() { PhysicsWorld::Get().AddCollider(this); }

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(this);
}

}  // namespace engine
