/*
 * Answers one-off queries on whichever mesh NavigationSystem holds as current, looked up afresh on
 * each call. Outputs are reset first, so a failed query leaves no stale result.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

bool NavMesh::HasMesh() { return NavigationSystem::Get().current() != nullptr; }

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit* hit, float maxDistance, int /*areaMask*/) {
  if (hit) *hit = NavMeshHit{};
  const NavMeshData* mesh = NavigationSystem::Get().current();
  if (!mesh || !(maxDistance > 0)) return false;
  Vector3 p;
  // The search box reaches maxDistance along each axis, so its corners lie farther away and the
  // distance is checked again. With maxDistance 1, a point offset by (0.9, 0, 0.9) is found but
  // refused at about 1.27.
  if (!mesh->FindNearest(source, Vector3(maxDistance), &p)) return false;
  const float dist = math::Distance(p, source);
  if (dist > maxDistance) return false;
  if (hit) *hit = NavMeshHit{p, dist, true};
  return true;
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int /*areaMask*/, NavMeshPath& path) {
  path.ClearCorners();
  const NavMeshData* mesh = NavigationSystem::Get().current();
  if (!mesh) return false;
  bool complete = false;
  if (!mesh->FindPath(source, target, NavigationSystem::PlacementExtents(), path.corners, &complete)) return false;
  path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

}  // namespace engine
