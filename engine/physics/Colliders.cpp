/*
 * Turns the settings of box, sphere, capsule and mesh colliders into Bullet shapes and into plain
 * world-space triangles. Setters and ReadFields bring sizes and the capsule axis into range, store
 * them and then call ShapeChanged, so the two builders can rely on sizes of zero or more and an
 * axis from 0 to 2. CreateShape applies the scale it is given and leaves the centre out, while
 * AppendTriangles goes through the object's matrix and includes the centre. Mesh indices are
 * stored unchecked and are tested where they are used.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// A concave mesh shape that owns its triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  // Bullet's mesh shape keeps only a pointer to the triangles, so they must live as long as the
  // shape; deleting the shape frees both.
  explicit OwnedMeshShape(btTriangleMesh* mesh) : btBvhTriangleMeshShape(mesh, true), mesh_(mesh) {}

 private:
  std::unique_ptr<btTriangleMesh> mesh_;
};

// The 12 triangles of a box of half size `h` around `c`, through matrix m.
void AppendBox(const Matrix4& m, const Vector3& c, const Vector3& h, std::vector<Vector3>& v, std::vector<int>& idx) {
  // Indices start after what v already holds, so several colliders can append to the same lists.
  const int base = static_cast<int>(v.size());
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary 101)
    // is (+h.x, -h.y, +h.z). The face table relies on this numbering.
    const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    v.push_back(Vector3(m * Vector4(c + corner, 1.0f)));
  }
  // Faces wound counter-clockwise seen from outside.
  static const int kFaces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                    {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
  for (auto& f : kFaces)
    for (int k : f) idx.push_back(base + k);
}

float MaxOf(const Vector3& s) { return std::max({s.x, s.y, s.z}); }

}  // namespace

// ---------------------------------------------------------------- box

void BoxCollider::SetSize(const Vector3& s) {
  size_ = glm::max(s, Vector3(0, 0, 0));
  ShapeChanged();
}

void BoxCollider::AppendTriangles(std::vector<Vector3>& v, std::vector<int>& idx) const {
  AppendBox(transform()->localToWorldMatrix(), center(), size_ * 0.5f, v, idx);
}

void BoxCollider::ReadFields(const FieldReader& f) {
  Collider::ReadFields(f);
  f.Read("size", size_);
  // Read writes straight into the member, past SetSize, so the clamp is repeated here.
  size_ = glm::max(size_, Vector3(0, 0, 0));
  ShapeChanged();  // read into a live collider
}

btCollisionShape* BoxCollider::CreateShape(const Vector3& scale) const {
  // The floor of 1e-3 keeps a flat or zero-sized box from becoming a degenerate shape. The margin
  // below follows the thinnest half size: 0.1 gives 0.02, and from 0.2 upwards the cap of 0.04
  // applies.
  const Vector3 h = glm::max(size_ * scale * 0.5f, Vector3(1e-3f));
  auto* shape = new btBoxShape(btVector3(h.x, h.y, h.z));
  // Thin boxes keep their size: the margin may not exceed a fifth of it.
  shape->setMargin(std::min(btScalar(0.04), btScalar(std::min({h.x, h.y, h.z}) * 0.2f)));
  return shape;
}

// ---------------------------------------------------------------- sphere

void SphereCollider::SetRadius(float r) {
  radius_ = std::max(0.0f, r);
  ShapeChanged();
}

void SphereCollider::AppendTriangles(std::vector<Vector3>& v, std::vector<int>& idx) const {
  // The sphere is represented by the box around it, with the radius as half size on each axis.
  AppendBox(transform()->localToWorldMatrix(), center(), Vector3(radius_), v, idx);
}

void SphereCollider::ReadFields(const FieldReader& f) {
  Collider::ReadFields(f);
  f.Read("radius", radius_);
  radius_ = std::max(0.0f, radius_);
  ShapeChanged();
}

btCollisionShape* SphereCollider::CreateShape(const Vector3& scale) const {
  // A Bullet sphere cannot be stretched, so the largest axis scale decides: radius 0.5 with scale
  // (1, 3, 2) becomes 1.5.
  return new btSphereShape(std::max(1e-3f, radius_ * MaxOf(scale)));
}

// ---------------------------------------------------------------- capsule

void CapsuleCollider::SetRadius(float r) {
  radius_ = std::max(0.0f, r);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = std::max(0.0f, h);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  // Clamped before the comparison, so an out-of-range axis that lands on the current one (5 while
  // at 2) does not trigger a rebuild.
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

void CapsuleCollider::AppendTriangles(std::vector<Vector3>& v, std::vector<int>& idx) const {
  Vector3 h(radius_);
  // Half the height, but never less than the cap radius: radius 0.5 and height 2 give 1, height
  // 0.6 gives 0.5.
  h[direction_] = std::max(radius_, height_ * 0.5f);
  AppendBox(transform()->localToWorldMatrix(), center(), h, v, idx);
}

void CapsuleCollider::ReadFields(const FieldReader& f) {
  Collider::ReadFields(f);
  f.Read("radius", radius_);
  f.Read("height", height_);
  f.Read("direction", direction_);
  radius_ = std::max(0.0f, radius_);
  height_ = std::max(0.0f, height_);
  direction_ = std::clamp(direction_, 0, 2);
  ShapeChanged();
}

btCollisionShape* CapsuleCollider::CreateShape(const Vector3& scale) const {
  const int a = direction_;
  const float axisScale = scale[a];
  // The two axes across the capsule share one radius, so the larger of their scales is used.
  const float sideScale = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  const float r = std::max(1e-3f, radius_ * sideScale);
  // Bullet's capsule height leaves out the caps, while height_ includes them. Radius 0.5 and
  // height 2 at scale 1 leave a cylinder of 1; with the sides scaled by 2 the radius is 1 and the
  // cylinder 0, which is a sphere.
  const float cylinder = std::max(0.0f, height_ * axisScale - 2 * r);
  switch (a) {
    case 0: return new btCapsuleShapeX(r, cylinder);
    case 2: return new btCapsuleShapeZ(r, cylinder);
    default: return new btCapsuleShape(r, cylinder);
  }
}

// ---------------------------------------------------------------- mesh

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool on) {
  convex_ = on;
  ShapeChanged();
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& v, std::vector<int>& idx) const {
  const Matrix4 m = ShapeMatrix();
  const int base = static_cast<int>(v.size());
  // Every vertex is appended, even one no triangle uses, so that base + index stays correct.
  for (const Vector3& p : vertices_) v.push_back(Vector3(m * Vector4(p, 1.0f)));
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    const int n = static_cast<int>(vertices_.size());
    // A triangle with an index outside the vertex list is dropped whole; CreateShape applies the
    // same test, so both skip the same triangles.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    idx.push_back(base + a);
    idx.push_back(base + b);
    idx.push_back(base + c);
  }
}

void MeshCollider::ReadFields(const FieldReader& f) {
  Collider::ReadFields(f);
  std::vector<float> flat;
  if (f.Read("vertices", flat)) {
    vertices_.clear();
    // Leftover values that do not make a full triple are ignored: 7 floats give 2 vertices. Adding
    // 2 to i, rather than subtracting from size(), avoids unsigned wrap on a short list.
    for (size_t i = 0; i + 2 < flat.size(); i += 3) vertices_.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
  }
  f.Read("triangles", triangles_);
  f.Read("convex", convex_);
  ShapeChanged();
}

btCollisionShape* MeshCollider::CreateShape(const Vector3& scale) const {
  // Callers must be ready for null: it is returned here and also below when no triangle is valid.
  if (vertices_.empty()) return nullptr;
  // Moving bodies need a convex shape: use the hull.
  if (convex_ || attachedRigidbody()) {
    auto* hull = new btConvexHullShape();
    // Passing false puts off the bounds update, which recalcLocalAabb then does once for all
    // points. The hull uses the vertices alone and ignores the triangles.
    for (const Vector3& p : vertices_) hull->addPoint(btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z), false);
    hull->recalcLocalAabb();
    return hull;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  const int n = static_cast<int>(vertices_.size());
  int count = 0;
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    auto at = [&](int k) {
      const Vector3& p = vertices_[static_cast<size_t>(k)];
      return btVector3(p.x * scale.x, p.y * scale.y, p.z * scale.z);
    };
    mesh->addTriangle(at(a), at(b), at(c));
    ++count;
  }
  if (count == 0) return nullptr;
  // Ownership of the triangles moves from the local pointer into the shape.
  return new OwnedMeshShape(mesh.release());
}

}  // namespace engine
