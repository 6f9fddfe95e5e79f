#pragma once
// A baked navigation mesh (Recast) with its query object (Detour).
//
//   NavMeshBuildSettings s;                    // agent size and voxel size
//   NavMeshGeometry g;                         // world-space triangles
//   g.AddWalkable(vertices, indices);
//   auto mesh = NavMeshData::Build(s, g);      // null when nothing is walkable
//
// Walkable triangles must face up (counter-clockwise seen from above);
// obstacle triangles only block.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;  // degrees
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
};

struct NavMeshGeometry {
  std::vector<float> vertices;     // x, y, z per vertex
  std::vector<int> indices;        // three per triangle
  std::vector<unsigned char> walkable;  // one per triangle
  void Add(const std::vector<Vector3>& v, const std::vector<int>& idx, bool isWalkable);
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class NavMeshData {
 public:
  // Above this many cells of cellSize x cellSize over the geometry's bounds
  // a bake is refused: it would take seconds and gigabytes (the largest map
  // needs about a tenth of this).
  static constexpr double kMaxGridCells = 1024.0 * 1024;

  // Null when nothing is walkable, and when the bake is refused (settings
  // whose voxel counts do not fit, a grid above kMaxGridCells, or one with
  // no cells across x or z, i.e. geometry thinner than half a cell): then
  // `refused` (if given) tells why, else the reason is logged.
  static std::unique_ptr<NavMeshData> Build(const NavMeshBuildSettings& settings, const NavMeshGeometry& geometry,
                                            std::string* refused = nullptr);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // The nearest point of the mesh within `halfExtents` of p (a box search).
  bool FindNearest(const Vector3& p, const Vector3& halfExtents, Vector3* nearest, unsigned long long* polyRef = nullptr) const;
  // The corners of the shortest path from a to b (both projected within
  // halfExtents); false when either end is off the mesh. `complete` is false
  // when b cannot be reached and the path ends as near as it gets.
  bool FindPath(const Vector3& a, const Vector3& b, const Vector3& halfExtents, std::vector<Vector3>& corners,
                bool* complete = nullptr) const;

  const NavMeshBuildSettings& settings() const { return settings_; }
  int polygonCount() const { return polygons_; }
  Vector3 boundsMin() const { return bmin_; }
  Vector3 boundsMax() const { return bmax_; }

  dtNavMesh* navMesh() const { return nav_; }
  dtNavMeshQuery* query() const { return query_; }
  const dtQueryFilter& filter() const;

 private:
  NavMeshData() = default;
  NavMeshBuildSettings settings_;
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  std::unique_ptr<dtQueryFilter> filter_;
  int polygons_ = 0;
  Vector3 bmin_{0, 0, 0}, bmax_{0, 0, 0};
};

}  // namespace engine
