/*
 * Generates the primitive shapes as indexed triangle lists and computes their bounding boxes.
 * BuildPrimitive picks a builder by type; round shapes share Revolve and Disc, flat faces share
 * AddQuad, and terrain makes its own grid. The box comes from PrimitiveBounds and not from the
 * vertices, so a change of size in a builder has to be repeated there. Triangles wind
 * counter-clockwise seen from the side their normals point to.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 24;  // around
constexpr int kRings = 12;     // pole to pole
const TerrainShape kFlatTerrain;  // a terrain without a shape of its own

// Takes the corners in counter-clockwise order as seen from the side n points to, and splits the
// quad along a-c. Its four vertices are not shared with other quads, which keeps box edges hard.
void AddQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (const Vector3& p : {a, b, c, d}) {
    m.positions.push_back(p);
    m.normals.push_back(n);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
  MeshData m;
  const float h = 0.5f;
  // Each face counter-clockwise seen from outside.
  AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, {1, 0, 0});
  AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, {-1, 0, 0});
  AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, {0, 1, 0});
  AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {0, -1, 0});
  AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}, {0, 0, 1});
  AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, {0, 0, -1});
  return m;
}

// A surface of revolution around Y: `profile` gives (radius, y, normal
// radial part, normal y part) for ring t in [0, 1] from bottom to top.
template <class Profile>
void Revolve(MeshData& m, int rings, Profile profile) {
  const auto base = static_cast<uint32_t>(m.positions.size());
  for (int r = 0; r <= rings; ++r) {
    const Vector4 p = profile(static_cast<float>(r) / rings);
    // The ring's first vertex is repeated at the end (s == kSegments), giving 25 vertices for 24
    // segments, so the last segment needs no index wrap-around.
    for (int s = 0; s <= kSegments; ++s) {
      const float a = 2 * kPi * s / kSegments;
      const float c = std::cos(a), sn = std::sin(a);
      m.positions.push_back({p.x * c, p.y, p.x * sn});
      m.normals.push_back(math::Normalized({p.z * c, p.w, p.z * sn}));
    }
  }
  const uint32_t row = kSegments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      // i + row is the vertex directly above i. Going up first and then around makes both
      // triangles face outward; at a pole, where the radius is about 0, one of the two collapses
      // to almost no area.
      const uint32_t i = base + r * row + s;
      m.indices.insert(m.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
}

// A triangle fan around a centre vertex. The angle runs from +X towards +Z, which is clockwise
// seen from above, so the upward disc swaps a and b to face up.
void Disc(MeshData& m, float y, float radius, bool up) {
  const auto centre = static_cast<uint32_t>(m.positions.size());
  const Vector3 n{0, up ? 1.0f : -1.0f, 0};
  m.positions.push_back({0, y, 0});
  m.normals.push_back(n);
  for (int s = 0; s <= kSegments; ++s) {
    const float a = 2 * kPi * s / kSegments;
    m.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    m.normals.push_back(n);
  }
  for (int s = 0; s < kSegments; ++s) {
    const uint32_t a = centre + 1 + s, b = a + 1;
    if (up) m.indices.insert(m.indices.end(), {centre, b, a});
    else m.indices.insert(m.indices.end(), {centre, a, b});
  }
}

MeshData Sphere() {
  MeshData m;
  Revolve(m, kRings, [](float t) {
    // Latitude from -90 to 90 degrees: t = 0.5 gives phi = 0, the equator, with radius 0.5 and y =
    // 0.
    const float phi = -kPi / 2 + kPi * t;
    const float r = 0.5f * std::cos(phi), y = 0.5f * std::sin(phi);
    return Vector4{r, y, std::cos(phi), std::sin(phi)};
  });
  return m;
}

MeshData Capsule() {
  MeshData m;
  // Bottom hemisphere, the side, the top hemisphere: one strip of rings.
  const int half = kRings / 2;
  // With half = 6 there are 14 rings: 0 to 6 form the bottom cap and 7 to 13 the top one. Rings 6
  // and 7 both have phi = 0, at y = -0.5 and y = 0.5, so the strip between them is the straight
  // side.
  Revolve(m, 2 * half + 1, [half](float t) {
    // Rounding recovers the ring number that Revolve divided into t; truncating could land one
    // ring too low after a float error.
    const int ring = static_cast<int>(std::lround(t * (2 * half + 1)));
    if (ring <= half) {
      const float phi = -kPi / 2 + (kPi / 2) * ring / half;
      return Vector4{0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
    }
    const float phi = (kPi / 2) * (ring - half - 1) / half;
    return Vector4{0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)};
  });
  return m;
}

MeshData Cylinder() {
  MeshData m;
  Revolve(m, 1, [](float t) { return Vector4{0.5f, -1 + 2 * t, 1, 0}; });
  // The caps bring their own rim vertices, because the side's normals are horizontal and theirs
  // are vertical.
  Disc(m, 1, 0.5f, true);
  Disc(m, -1, 0.5f, false);
  return m;
}

MeshData Plane() {
  MeshData m;
  AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0});
  return m;
}

MeshData Terrain(const TerrainShape& t) {
  MeshData m;
  // A grid needs two points per side. Below that HeightAt returns 0, so the result is one flat
  // quad, and n - 1 is never zero in the divisions.
  const int n = t.resolution >= 2 ? t.resolution : 2;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const float fx = static_cast<float>(x) / (n - 1), fz = static_cast<float>(z) / (n - 1);
      m.positions.push_back({fx * t.size.x, t.HeightAt(x, z) * t.size.y, fz * t.size.z});
    }
  m.normals.assign(m.positions.size(), {0, 0, 0});
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      const auto i = static_cast<uint32_t>(z * n + x);
      const uint32_t tri[6] = {i, i + n, i + 1, i + 1, i + n, i + n + 1};
      m.indices.insert(m.indices.end(), tri, tri + 6);
      for (int k = 0; k < 6; k += 3) {
        const Vector3& a = m.positions[tri[k]];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger triangles weigh more in the summed vertex normal. The final loop brings the sums
        // to unit length.
        const Vector3 nrm = glm::cross(m.positions[tri[k + 1]] - a, m.positions[tri[k + 2]] - a);
        for (int j = 0; j < 3; ++j) m.normals[tri[k + j]] += nrm;
      }
    }
  for (Vector3& nrm : m.normals) nrm = math::Normalized(nrm);
  return m;
}

}  // namespace

float TerrainShape::HeightAt(int x, int z) const {
  // Missing or too few heights make the whole terrain flat, not just the absent samples. The cast
  // comes before the multiplication so that the square is computed in size_t, not int.
  if (resolution < 2 || heights.size() < static_cast<size_t>(resolution) * resolution) return 0;
  x = std::clamp(x, 0, resolution - 1);
  z = std::clamp(z, 0, resolution - 1);
  return std::clamp(heights[static_cast<size_t>(z) * resolution + x], 0.0f, 1.0f);
}

// On failure `out` keeps its old value. The unsigned char cast is needed because std::tolower is
// undefined for negative char values other than EOF.
bool PrimitiveFromName(const std::string& raw, PrimitiveType& out) {
  std::string n = raw;
  for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n == "box" || n == "cube") out = PrimitiveType::Box;
  else if (n == "sphere") out = PrimitiveType::Sphere;
  else if (n == "capsule") out = PrimitiveType::Capsule;
  else if (n == "cylinder") out = PrimitiveType::Cylinder;
  else if (n == "plane") out = PrimitiveType::Plane;
  else if (n == "terrain") out = PrimitiveType::Terrain;
  else return false;
  return true;
}

const char* PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Box: return "box";
    case PrimitiveType::Sphere: return "sphere";
    case PrimitiveType::Capsule: return "capsule";
    case PrimitiveType::Cylinder: return "cylinder";
    case PrimitiveType::Plane: return "plane";
    case PrimitiveType::Terrain: return "terrain";
  }
  return "box";
}

Bounds PrimitiveBounds(PrimitiveType type, const TerrainShape* terrain) {
  switch (type) {
    case PrimitiveType::Box:
    case PrimitiveType::Sphere: return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: return {{0, 0, 0}, {0.5f, 1, 0.5f}};
    case PrimitiveType::Plane: return {{0, 0, 0}, {5, 0, 5}};
    case PrimitiveType::Terrain: {
      const TerrainShape& t = terrain ? *terrain : kFlatTerrain;
      // Starts from the opposite ends of the clamped height range, so the first sample replaces
      // both. Heights from 0.2 to 0.6 with size.y = 10 give a box from y = 2 to y = 6.
      float lo = 1, hi = 0;
      // One sample is enough for a flat terrain, since HeightAt returns 0 for it everywhere.
      const int n = t.resolution >= 2 ? t.resolution : 1;
      for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
          lo = std::min(lo, t.HeightAt(x, z));
          hi = std::max(hi, t.HeightAt(x, z));
        }
      return Bounds::FromMinMax({0, lo * t.size.y, 0}, {t.size.x, hi * t.size.y, t.size.z});
    }
  }
  return {};
}

MeshData BuildPrimitive(PrimitiveType type, const TerrainShape* terrain) {
  MeshData m;
  switch (type) {
    case PrimitiveType::Box: m = Box(); break;
    case PrimitiveType::Sphere: m = Sphere(); break;
    case PrimitiveType::Capsule: m = Capsule(); break;
    case PrimitiveType::Cylinder: m = Cylinder(); break;
    case PrimitiveType::Plane: m = Plane(); break;
    case PrimitiveType::Terrain: m = Terrain(terrain ? *terrain : kFlatTerrain); break;
  }
  m.bounds = PrimitiveBounds(type, terrain);
  return m;
}

}  // namespace engine
