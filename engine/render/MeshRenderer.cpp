/*
 * Reads a mesh's look from scene fields and derives its matrices and boxes on the CPU. The local
 * box already includes the centre and size, so GetBounds moves it by the object's matrix alone,
 * while modelMatrix applies them itself to raw mesh vertices. The two free functions serve
 * culling: one gives a world box, the other tests such a box against a camera's view.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::ReadFields(const FieldReader& f) {
  std::string name;
  if (f.Read("mesh", name) && !PrimitiveFromName(name, mesh_))
    throw std::runtime_error("MeshRenderer: unknown mesh '" + name + "'");
  f.Read("color", color_);
  f.Read("center", center_);
  f.Read("size", size_);
  f.Read("unlit", unlit_);
  if (f.Has("terrain")) {
    const FieldReader t(f.json()["terrain"]);
    if (!terrain_.shape) terrain_.shape = std::make_unique<TerrainShape>();
    TerrainShape& shape = *terrain_.shape;
    t.Read("size", shape.size);
    t.Read("resolution", shape.resolution);
    t.Read("heights", shape.heights);
    if (shape.resolution < 0) shape.resolution = 0;
  }
}

Matrix4 MeshRenderer::modelMatrix() const {
  Matrix4 m = transform() ? transform()->localToWorldMatrix() : Matrix4(1);
  m = glm::translate(m, center_);
  // Vertices are scaled first and then moved, so the centre is not stretched by the size: with
  // centre (0, 1, 0) and size (2, 2, 2), vertex (0.5, 0, 0) lands at (1, 1, 0).
  return glm::scale(m, size_);
}

const TerrainShape& MeshRenderer::terrain() const {
  static const TerrainShape kFlat;
  return terrain_.shape ? *terrain_.shape : kFlat;
}

Bounds MeshRenderer::localBounds() const {
  const Bounds b = PrimitiveBounds(mesh_, &terrain());
  // A negative size mirrors the mesh; abs keeps the extents positive so that min stays below max.
  return {center_ + b.center * size_, glm::abs(b.extents * size_)};
}

Bounds MeshRenderer::GetBounds() const {
  const Matrix4 world = transform() ? transform()->localToWorldMatrix() : Matrix4(1);
  return TransformBounds(localBounds(), world);
}

Bounds TransformBounds(const Bounds& local, const Matrix4& m) {
  // The centre moves with the matrix; the extents become the sums of the
  // absolute matrix columns weighted by the local extents.
  const Vector3 c = Vector3(m * Vector4(local.center, 1));
  Vector3 e{0, 0, 0};
  // A box with extents (1, 1, 1) turned 45 degrees about Y gets x and z extents of about 0.71 +
  // 0.71 = 1.41.
  for (int col = 0; col < 3; ++col) e += glm::abs(Vector3(m[col])) * local.extents[col];
  return {c, e};
}

bool BoxInView(const Matrix4& viewProjection, const Bounds& box) {
  const Vector3 lo = box.min(), hi = box.max();
  Vector4 corners[8];
  for (int i = 0; i < 8; ++i)
    corners[i] = viewProjection * Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f);
  // In clip space a point is in view when -w <= x, y, z <= w.
  for (int axis = 0; axis < 3; ++axis) {
    bool allBelow = true, allAbove = true;
    for (const Vector4& c : corners) {
      allBelow = allBelow && c[axis] < -c.w;
      allAbove = allAbove && c[axis] > c.w;
    }
    // A box larger than the view has corners beyond opposite sides and is rightly kept.
    if (allBelow || allAbove) return false;
  }
  return true;
}

}  // namespace engine
