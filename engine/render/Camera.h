#pragma once
// A perspective camera looking along its object's forward (+Z). Screen
// points are pixels with the origin at the bottom-left (see Screen.h).
//
// Scene fields: "fieldOfView": 60 (vertical, degrees), "nearClipPlane": 0.3,
// "farClipPlane": 1000, "backgroundColor": [r, g, b], "depth": 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  void ReadFields(const FieldReader& fields) override;

  // The camera on an active object tagged "MainCamera", else the first
  // active, enabled camera; null when there is none. Looked for once a frame
  // (the answer stands for the rest of the frame while that camera stays
  // active and enabled).
  static Camera* main();

  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);  // clamped to [1, 179]
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane);
  const Color& backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  int depth() const { return depth_; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // World to camera space (camera space looks down -Z, as OpenGL does).
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  // A ray from the near plane through the pixel `screen`.
  Ray ScreenPointToRay(const Vector2& screen) const;
  Ray ScreenPointToRay(const Vector3& screen) const { return ScreenPointToRay(Vector2(screen)); }
  // Pixels (x, y) and the distance in front of the camera (z; negative
  // behind it).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // The world point at pixel (x, y), z units in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

 private:
  Vector3 CameraSpaceDirection(const Vector2& screen) const;  // z = 1

  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  Color background_{0.45f, 0.62f, 0.82f, 1};
  int depth_ = 0;
};

}  // namespace engine
