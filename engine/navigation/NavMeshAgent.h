#pragma once
// A path-following agent on the current navigation mesh (a Detour crowd
// agent). After each frame's updates the navigation step moves its
// transform along the path, its height following the mesh.
//
//   agent->SetSpeed(5);
//   agent->SetDestination(target->position());   // every frame is fine
//
// Disabled (or on an inactive object) it does nothing and leaves the
// transform alone; enabling it again attaches it where its transform is and
// forgets the old path. Toggling `enabled` every frame costs next to nothing.
// Without a mesh within reach it stays off the mesh (isOnNavMesh() false) and
// tries again each frame. When another map's mesh becomes current, every
// agent re-attaches to it where it stands.
//
// Scene fields: "speed" (3.5), "angularSpeed" (120, degrees per second),
// "acceleration" (8), "stoppingDistance" (0), "radius" (0.5), "height" (2),
// "baseOffset" (0: the transform's height above the mesh), "autoBraking"
// (true), "updatePosition" (true), "updateRotation" (true).
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Component {
 public:
  NavMeshAgent() = default;
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s < 0 ? 0 : s; }
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float a) { acceleration_ = a < 0 ? 0 : a; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float d) { stoppingDistance_ = d < 0 ? 0 : d; }
  float radius() const { return radius_; }
  void SetRadius(float r) { radius_ = r; }
  float height() const { return height_; }
  void SetHeight(float h) { height_ = h; }
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float o) { baseOffset_ = o; }
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  bool updatePosition() const { return updatePosition_; }
  void SetUpdatePosition(bool on) { updatePosition_ = on; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool on) { isStopped_ = on; }

  // Projects `target` onto the mesh and heads there. When no mesh point is
  // near enough it keeps the old destination and returns false.
  bool SetDestination(const Vector3& target);
  Vector3 destination() const { return hasPath_ ? destination_ : transform()->position(); }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  // Distance left along the path (0 without one).
  float remainingDistance() const { return remaining_; }
  void ResetPath();

  Vector3 velocity() const { return velocity_; }
  Vector3 desiredVelocity() const { return desiredVelocity_; }
  bool isOnNavMesh() const { return onMesh_; }

  // Moves the agent to the mesh point nearest `position` at once (no path).
  bool Warp(const Vector3& position);

  void ReadFields(const FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavigationSystem;
  float speed_ = 3.5f;
  float angularSpeed_ = 120;
  float acceleration_ = 8;
  float stoppingDistance_ = 0;
  float radius_ = 0.5f;
  float height_ = 2;
  float baseOffset_ = 0;
  // Flags share one byte (with the run-time ones below), so that the agent
  // packs into 152 bytes.
  bool autoBraking_ : 1 = true;
  bool updatePosition_ : 1 = true;
  bool updateRotation_ : 1 = true;
  bool isStopped_ : 1 = false;

  // Run-time state, owned by the navigation step.
  bool onMesh_ : 1 = false;
  bool needsPlacing_ : 1 = true;
  bool hasPath_ : 1 = false;
  bool targetDirty_ : 1 = false;
  unsigned long long targetRef_ = 0;
  Vector3 destination_{0, 0, 0};       // on the mesh
  Vector3 requestedTarget_{0, 0, 0};   // as asked, for a new mesh
  Vector3 lastWritten_{0, 0, 0};
  Vector3 velocity_{0, 0, 0};
  Vector3 desiredVelocity_{0, 0, 0};
  float remaining_ = 0;
  float pushedSpeed_ = -1;
  int slot_ = -1;  // crowd agent index
  NavigationSystem* system_ = nullptr;
};

}  // namespace engine
