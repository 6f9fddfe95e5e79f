/*
 * Holds an agent's settings and path request, while NavigationSystem, a friend class, does the
 * stepping and shares the private run-time fields. Enabling registers the agent, SetDestination
 * records a projected target and flags it, and Warp or ResetPath drops the path. Before
 * registration, queries go through NavigationSystem::Get().
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/FieldReader.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Copies settings only. Run-time members keep their defaults, so the copy has no system, slot or
// path and registers itself when enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed_(o.speed_),
      angularSpeed_(o.angularSpeed_),
      acceleration_(o.acceleration_),
      stoppingDistance_(o.stoppingDistance_),
      radius_(o.radius_),
      height_(o.height_),
      baseOffset_(o.baseOffset_),
      autoBraking_(o.autoBraking_),
      updatePosition_(o.updatePosition_),
      updateRotation_(o.updateRotation_),
      isStopped_(o.isStopped_) {}

NavMeshAgent::~NavMeshAgent() {
  if (system_) system_->Unregister(this);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  NavigationSystem& nav = system_ ? *system_ : NavigationSystem::Get();
  const NavMeshData* mesh = nav.current();
  if (!mesh) return false;
  Vector3 p;
  unsigned long long ref = 0;
  if (!mesh->FindNearest(target, NavigationSystem::DestinationExtents(), &p, &ref)) return false;
  requestedTarget_ = target;
  // Compares projected points, so repeating a target that lands on the same mesh point does not
  // raise the flag again.
  if (!hasPath_ || p != destination_) targetDirty_ = true;
  destination_ = p;
  targetRef_ = ref;
  hasPath_ = true;
  return true;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  remaining_ = 0;
  targetDirty_ = false;
  if (system_ && slot_ >= 0) system_->Place(this, transform()->position());
}

bool NavMeshAgent::Warp(const Vector3& position) {
  NavigationSystem& nav = system_ ? *system_ : NavigationSystem::Get();
  const NavMeshData* mesh = nav.current();
  // The transform sits baseOffset_ above the mesh: with an offset of 1, warping to y = 3 searches
  // around y = 2.
  if (!mesh || !mesh->FindNearest(position - Vector3(0, baseOffset_, 0), NavigationSystem::PlacementExtents(),
                                  nullptr))
    return false;
  hasPath_ = false;
  remaining_ = 0;
  transform()->SetPosition(position);
  if (isActiveAndEnabled()) return nav.Place(this, position);
  // An inactive agent is only moved here; the flag leaves its placing for later.
  needsPlacing_ = true;
  return true;
}

void NavMeshAgent::ReadFields(const FieldReader& f) {
  f.Read("speed", speed_);
  f.Read("angularSpeed", angularSpeed_);
  f.Read("acceleration", acceleration_);
  f.Read("stoppingDistance", stoppingDistance_);
  f.Read("radius", radius_);
  f.Read("height", height_);
  f.Read("baseOffset", baseOffset_);
  // A bit-field cannot bind to a non-const reference, so the value passes through a local bool.
  if (bool on = autoBraking_; f.Read("autoBraking", on)) autoBraking_ = on;
  if (bool on = updatePosition_; f.Read("updatePosition", on)) updatePosition_ = on;
  if (bool on = updateRotation_; f.Read("updateRotation", on)) updateRotation_ = on;
}

void NavMeshAgent::OnEnable() {
  if (!system_) NavigationSystem::Get().Register(this);
  // Attached where it stands at the next step, with no path. Disabled and
  // enabled again within one frame, it keeps its place in the crowd (and its
  // speed); a new SetDestination to the same point goes on as before.
  hasPath_ = false;
  remaining_ = 0;
  targetDirty_ = false;
}

void NavMeshAgent::OnDisable() {
  // The agent stays registered while disabled; only its reported velocities are zeroed.
  velocity_ = desiredVelocity_ = {0, 0, 0};
}

void NavMeshAgent::OnDestroy() {
  if (system_) system_->Unregister(this);
}

}  // namespace engine
