#pragma once
// Queries on the current navigation mesh (the one of the most recently
// loaded scene that has one).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct NavMeshHit {
  Vector3 position{0, 0, 0};
  float distance = 0;
  bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

class NavMesh {
 public:
  static constexpr int kAllAreas = -1;
  // The nearest mesh point within maxDistance of source.
  static bool SamplePosition(const Vector3& source, NavMeshHit* hit, float maxDistance, int areaMask = kAllAreas);
  static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
  // Whether a current mesh exists.
  static bool HasMesh();
};

}  // namespace engine
