#pragma once
// The collider shapes: box, sphere, capsule and triangle mesh.
//
// Scene fields (besides those of Collider):
//   BoxCollider     "size": [x, y, z] (1, 1, 1)
//   SphereCollider  "radius": r (0.5)
//   CapsuleCollider "radius": r (0.5), "height": h (2, caps included),
//                   "direction": 0 = X, 1 = Y, 2 = Z (1)
//   MeshCollider    "vertices": [x, y, z, x, y, z, ...], "triangles":
//                   [i, j, k, ...], "convex": bool (false; bodies need true)
// Sizes are in the object's local space and scale with its transform.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& s);

  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
  void ReadFields(const FieldReader& fields) override;
  btCollisionShape* CreateShape(const Vector3& scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  float radius() const { return radius_; }
  void SetRadius(float r);

  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
  void ReadFields(const FieldReader& fields) override;
  btCollisionShape* CreateShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  float radius() const { return radius_; }
  void SetRadius(float r);
  // Total length along the axis, both caps included (never below 2 radius).
  float height() const { return height_; }
  void SetHeight(float h);
  // 0 = X, 1 = Y, 2 = Z; may be switched at run time (swimming lies down).
  int direction() const { return direction_; }
  void SetDirection(int axis);

  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
  void ReadFields(const FieldReader& fields) override;
  btCollisionShape* CreateShape(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  // A convex mesh (its hull) can belong to a moving body; a concave one is
  // static geometry only.
  bool convex() const { return convex_; }
  void SetConvex(bool on);

  void AppendTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
  void ReadFields(const FieldReader& fields) override;
  btCollisionShape* CreateShape(const Vector3& scale) const override;

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  bool convex_ = false;
};

}  // namespace engine
