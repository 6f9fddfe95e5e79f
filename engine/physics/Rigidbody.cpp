/*
 * Keeps a body's settings and velocities on the component and mirrors them into a Bullet body
 * while the component is enabled. OnEnable registers it with the world and OnDisable takes it out;
 * in between entry_ leads to the live btRigidBody, otherwise it is null and the stored fields
 * answer instead. Setters change the field first and then call Apply, which does nothing for an
 * unregistered body. Pose is not stored here: reads and writes go through the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

// Velocities are copied through the accessors, so a simulated source hands over its current motion
// and not a stale field. entry_ and world_ keep their null defaults: the copy is not registered
// until its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      isKinematic_(o.isKinematic_),
      constraints_(o.constraints_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

Rigidbody::~Rigidbody() {
  if (world_ && entry_) world_->RemoveBody(this);
}

void Rigidbody::Apply() {
  if (world_ && entry_) world_->BodyChanged(this);
}

// The floor keeps the mass above zero, which AddForce divides by and which Bullet would take as a
// static body. SetMass(0) stores 0.0001.
void Rigidbody::SetMass(float m) {
  mass_ = std::max(1e-4f, m);
  Apply();
}

void Rigidbody::SetUseGravity(bool on) {
  if (on == useGravity_) return;
  useGravity_ = on;
  Apply();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (on == isKinematic_) return;
  // Saves the motion while the Bullet body is still dynamic, since angularVelocity() reads the
  // field once the body is kinematic.
  if (entry_ && !isKinematic_) {
    velocity_ = FromBt(entry_->object->getLinearVelocity());
    angularVelocity_ = FromBt(entry_->object->getAngularVelocity());
  }
  isKinematic_ = on;
  Apply();
  // A body that turns dynamic starts from rest, whatever velocity was saved earlier.
  if (entry_ && !on) {
    entry_->object->setLinearVelocity(btVector3(0, 0, 0));
    entry_->object->setAngularVelocity(btVector3(0, 0, 0));
  }
}

// Bits outside FreezeAll (126) are dropped: 129 becomes 0, 20 stays 20.
void Rigidbody::SetConstraints(int bits) {
  constraints_ = bits & RigidbodyConstraints::FreezeAll;
  Apply();
}

// Turning it off clears all three rotation axes, also one frozen singly; position bits stay. From
// 4, on gives 116 and off gives 4 again.
void Rigidbody::SetFreezeRotation(bool on) {
  SetConstraints(on ? constraints_ | RigidbodyConstraints::FreezeRotation
                    : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

Vector3 Rigidbody::velocity() const {
  if (!entry_) return velocity_;
  if (isKinematic_) return entry_->kinematicVelocity;
  return FromBt(entry_->object->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  if (entry_ && !isKinematic_) {
    // setLinearVelocity does not apply the linear factor itself, so multiplying here keeps frozen
    // axes at zero.
    entry_->object->setLinearVelocity(ToBt(v) * entry_->object->getLinearFactor());
    entry_->object->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (!entry_ || isKinematic_) return angularVelocity_;
  return FromBt(entry_->object->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (entry_ && !isKinematic_) {
    entry_->object->setAngularVelocity(ToBt(w) * entry_->object->getAngularFactor());
    entry_->object->activate(true);
  }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetPosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::SetRotation(const Quaternion& q) { transform()->SetRotation(q); }

void Rigidbody::Teleport(const Vector3& p) { Teleport(p, transform()->rotation()); }

// The transform moves first, because the pose handed to Bullet below is read back from it.
void Rigidbody::Teleport(const Vector3& p, const Quaternion& q) {
  transform()->SetPositionAndRotation(p, q);
  SetVelocity({0, 0, 0});
  SetAngularVelocity({0, 0, 0});
  if (entry_) {
    // No velocity from the jump for a kinematic body either.
    entry_->prevPos = transform()->position();
    entry_->kinematicVelocity = {0, 0, 0};
    const btTransform pose = ToBt(transform()->position(), transform()->rotation());
    entry_->object->setInterpolationWorldTransform(pose);
    if (world_) detail::Access::Unsettle(*world_, entry_);
  }
}

void Rigidbody::MovePosition(const Vector3& p) { transform()->SetPosition(p); }
void Rigidbody::MoveRotation(const Quaternion& q) { transform()->SetRotation(q); }

// Without a Bullet body only the immediate modes count, added to the stored velocity: an impulse
// of 10 on mass 2 adds 5. Force and Acceleration need a step to act over and are dropped.
void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
  if (isKinematic_) return;
  if (!entry_) {
    if (mode == ForceMode::VelocityChange) velocity_ += f;
    if (mode == ForceMode::Impulse) velocity_ += f / mass_;
    return;
  }
  btRigidBody* o = entry_->object.get();
  switch (mode) {
    case ForceMode::Force: o->applyCentralForce(ToBt(f)); break;
    // Bullet divides the force by the mass, so multiplying by it first makes the result
    // independent of mass.
    case ForceMode::Acceleration: o->applyCentralForce(ToBt(f * mass_)); break;
    case ForceMode::Impulse: o->applyCentralImpulse(ToBt(f)); break;
    case ForceMode::VelocityChange:
      o->setLinearVelocity(o->getLinearVelocity() + ToBt(f) * o->getLinearFactor());
      break;
  }
  o->activate(true);
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
  if (isKinematic_ || !entry_) return;
  btRigidBody* o = entry_->object.get();
  switch (mode) {
    case ForceMode::Force: o->applyTorque(ToBt(t)); break;
    case ForceMode::Acceleration:
      // Changes the spin directly for one step's worth, bypassing inertia: 10 over a 0.02 s step
      // adds 0.2 radians per second.
      o->setAngularVelocity(o->getAngularVelocity() + ToBt(t * Time::fixedDeltaTime()) * o->getAngularFactor());
      break;
    case ForceMode::Impulse: o->applyTorqueImpulse(ToBt(t)); break;
    case ForceMode::VelocityChange:
      o->setAngularVelocity(o->getAngularVelocity() + ToBt(t) * o->getAngularFactor());
      break;
  }
  o->activate(true);
}

void Rigidbody::ReadFields(const FieldReader& f) {
  f.Read("mass", mass_);
  mass_ = std::max(1e-4f, mass_);
  f.Read("drag", drag_);
  f.Read("angularDrag", angularDrag_);
  f.Read("useGravity", useGravity_);
  f.Read("isKinematic", isKinematic_);
  f.Read("constraints", constraints_);
  bool freeze = false;
  // freezeRotation can only add bits: false leaves the rotation axes given in "constraints" as
  // they are.
  if (f.Read("freezeRotation", freeze) && freeze) constraints_ |= RigidbodyConstraints::FreezeRotation;
  constraints_ &= RigidbodyConstraints::FreezeAll;
  Apply();  // read into a live body
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(this); }

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveBody(this);
}

}  // namespace engine
