#pragma once
// A body moved by the physics simulation (dynamic) or by its transform
// (kinematic). Its colliders are the enabled, non-trigger colliders on its
// object and on children without a Rigidbody of their own.
//
// Scene fields: "mass" (1), "drag" (0), "angularDrag" (0.05), "useGravity"
// (true), "isKinematic" (false), "constraints" (RigidbodyConstraints bits),
// "freezeRotation" (bool: all three rotation axes).
//
// A dynamic body writes its transform after each fixed step; code that sets
// the transform (or `position`) moves the body and keeps its velocity;
// Teleport moves it and clears its velocity.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct ColliderEntry;
struct BodyEntry;
struct Access;
}

enum class ForceMode {
  Force,           // mass-scaled, over the step
  Acceleration,    // over the step, whatever the mass
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, whatever the mass
};

namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = 14;
inline constexpr int FreezeRotation = 112;
inline constexpr int FreezeAll = 126;
}  // namespace RigidbodyConstraints

class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float m);
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d < 0 ? 0 : d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d < 0 ? 0 : d; }

  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool on);

  int constraints() const { return constraints_; }
  void SetConstraints(int bits);
  bool freezeRotation() const { return (constraints_ & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation; }
  void SetFreezeRotation(bool on);

  // World velocity in units per second. A kinematic body reports how fast
  // its transform moved over the last step.
  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vector3& w);

  // Pose of the body (its object's world pose).
  Vector3 position() const;
  Quaternion rotation() const;
  void SetPosition(const Vector3& p);  // keeps the velocity
  void SetRotation(const Quaternion& q);
  // Moves the body and its transform at once and clears both velocities.
  void Teleport(const Vector3& p);
  void Teleport(const Vector3& p, const Quaternion& q);
  // Moves (kinematic) or turns the body for the next step.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  // Keeps the body from sleeping; bodies here never sleep.
  bool IsSleeping() const { return false; }
  void WakeUp() {}

  void ReadFields(const FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct detail::Access;
  void Apply();  // pushes the settings to the simulation

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = RigidbodyConstraints::None;
  // Used while the body is not in the world.
  Vector3 velocity_{0, 0, 0};
  Vector3 angularVelocity_{0, 0, 0};
  detail::BodyEntry* entry_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
