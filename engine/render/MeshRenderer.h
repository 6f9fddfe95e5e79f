#pragma once
// Draws a primitive mesh in one colour. Its world bounds are computed from
// the mesh and the object's transform, so they are there without a GPU.
//
// isVisible() is the culling result of the last frame drawn: whether this
// renderer was drawn (enabled, on an active object) with its box at least
// partly inside the drawing camera's view. Headless nothing is drawn, so
// nothing is visible.
//   if (!body->isVisible()) SkipTheExpensiveBit();
//
// Scene fields:
//   "mesh": "box"                       see Mesh.h for the shapes and sizes
//   "color": [r, g, b, a] or "#rrggbbaa" alpha below 1 draws see-through
//   "center": [x, y, z], "size": [x, y, z]   a local offset and stretch of
//                                       the mesh (default 0 and 1)
//   "terrain": { "size": [x, h, z], "resolution": N, "heights": [...] }
//   "unlit": false                      ignore the light (flat colour)
#include <memory>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer&) = default;

  void ReadFields(const FieldReader& fields) override;

  PrimitiveType mesh() const { return mesh_; }
  void SetMesh(PrimitiveType type) { mesh_ = type; }
  // The shape of a terrain mesh (a flat default when none was given).
  const TerrainShape& terrain() const;
  void SetTerrain(TerrainShape t) { terrain_.shape = std::make_unique<TerrainShape>(std::move(t)); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool unlit() const { return unlit_; }
  void SetUnlit(bool on) { unlit_ = on; }
  const Vector3& meshCenter() const { return center_; }
  const Vector3& meshSize() const { return size_; }
  void SetMeshOffset(const Vector3& center, const Vector3& size) {
    center_ = center;
    size_ = size;
  }

  // From the mesh's space to world space (transform x offset x stretch).
  Matrix4 modelMatrix() const;
  // The mesh's box in its own space (after offset and stretch).
  Bounds localBounds() const;
  // The axis-aligned world box around the transformed mesh box.
  Bounds GetBounds() const;
  Bounds bounds() const { return GetBounds(); }

  bool isVisible() const { return seenInFrame_ != 0 && seenInFrame_ == drawnFrames_; }

  // ---- for the renderer ----
  // A new frame is being drawn: every renderer is unseen until Seen().
  static void BeginDrawnFrame() { ++drawnFrames_; }
  void Seen() { seenInFrame_ = drawnFrames_; }

 private:
  PrimitiveType mesh_ = PrimitiveType::Box;
  // Only terrains have one, so it is kept apart (a copy gets its own).
  struct TerrainPart {
    std::unique_ptr<TerrainShape> shape;
    TerrainPart() = default;
    TerrainPart(const TerrainPart& o) : shape(o.shape ? std::make_unique<TerrainShape>(*o.shape) : nullptr) {}
    TerrainPart& operator=(const TerrainPart& o) {
      shape = o.shape ? std::make_unique<TerrainShape>(*o.shape) : nullptr;
      return *this;
    }
  };
  TerrainPart terrain_;
  Color color_{1, 1, 1, 1};
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
  bool unlit_ = false;
  uint64_t seenInFrame_ = 0;  // the drawn frame it was last seen in (0: never)
  static inline uint64_t drawnFrames_ = 0;
};

// The world box around `local` moved by `m`.
Bounds TransformBounds(const Bounds& local, const Matrix4& m);

// Whether any part of the world box may lie inside the view of a camera with
// this projection x view matrix (false only when every corner is beyond one
// and the same side of the view).
bool BoxInView(const Matrix4& viewProjection, const Bounds& box);

}  // namespace engine
