#pragma once
// Primitive meshes built on the CPU: positions, normals and triangle
// indices in the object's local space, with their local bounding box.
//
// Sizes (before the object's scale):
//   box       1 x 1 x 1, centred
//   sphere    diameter 1
//   capsule   height 2, radius 0.5, along Y
//   cylinder  height 2, radius 0.5, along Y
//   plane     10 x 10 in XZ, facing +Y
//   terrain   `size` (x, height, z) from the origin corner, a grid of
//             heights in [0, 1] (row-major, rows along Z); flat without one
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Terrain };

// "box", "cube", "sphere", "capsule", "cylinder", "plane", "terrain"
// (case-insensitive); false for an unknown name.
bool PrimitiveFromName(const std::string& name, PrimitiveType& out);
const char* PrimitiveName(PrimitiveType type);

struct TerrainShape {
  Vector3 size{100, 10, 100};
  int resolution = 0;          // heights per side (0: flat)
  std::vector<float> heights;  // resolution x resolution, in [0, 1]
  float HeightAt(int x, int z) const;
};

struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<uint32_t> indices;
  Bounds bounds;
};

// The local bounding box of a primitive, without building it.
Bounds PrimitiveBounds(PrimitiveType type, const TerrainShape* terrain = nullptr);
MeshData BuildPrimitive(PrimitiveType type, const TerrainShape* terrain = nullptr);

}  // namespace engine
