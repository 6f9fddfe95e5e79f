/*
 * Turns screen pixels into world rays and points and back, and builds the view and projection
 * matrices, from the object's transform, the field of view and the current Screen size. Nothing
 * derived is stored, so a moved transform or resized window counts at the next call.
 * CameraSpaceDirection is the shared step from pixel to direction. The active camera is searched
 * for among the scene's objects and kept for one frame.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace engine {

// Values pass through locals so that the setters can clamp them; near and far go in together
// because far is bounded by near.
void Camera::ReadFields(const FieldReader& f) {
  float fov = fieldOfView_, n = near_, fa = far_;
  f.Read("fieldOfView", fov);
  f.Read("nearClipPlane", n);
  f.Read("farClipPlane", fa);
  SetFieldOfView(fov);
  SetClipPlanes(n, fa);
  f.Read("backgroundColor", background_);
  f.Read("depth", depth_);
}

Camera* Camera::main() {
  // Every world canvas element asks for the camera each frame: the answer
  // found in a frame is kept for the rest of it while that camera lives.
  static Ref<Camera> found;
  static long long foundInFrame = -1;
  // A null answer is not kept: while there is no camera, each call searches again.
  if (Camera* c = found.get(); c && foundInFrame == Time::frameCount() && c->isActiveAndEnabled()) return c;
  Camera* first = nullptr;
  Camera* tagged = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->CompareTag("MainCamera")) {
      tagged = c;
      break;
    }
    if (!first) first = c;
  }
  found = tagged ? tagged : first;
  foundInFrame = Time::frameCount();
  return found.get();
}

void Camera::SetFieldOfView(float degrees) {
  fieldOfView_ = std::isnan(degrees) ? 60 : std::clamp(degrees, 1.0f, 179.0f);
}

void Camera::SetClipPlanes(float n, float f) {
  near_ = std::max(0.001f, n);
  far_ = std::max(near_ + 0.001f, f);
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::worldToCameraMatrix() const {
  const Vector3 p = transform()->position();
  const Quaternion q = transform()->rotation();
  // Built from position and rotation alone, so scaling the object does not distort the view.
  Matrix4 cameraToWorld = glm::translate(Matrix4(1), p) * glm::mat4_cast(q);
  // Our camera looks along +Z; OpenGL's camera space along -Z.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::projectionMatrix() const {
  return glm::perspective(fieldOfView_ * math::kDeg2Rad, aspect(), near_, far_);
}

// Example: at 1280x720 and 60 degrees, pixel (1280, 360) gives nx = 1, ny = 0 and so about (1.03,
// 0, 1).
Vector3 Camera::CameraSpaceDirection(const Vector2& s) const {
  const float t = std::tan(fieldOfView_ * math::kDeg2Rad * 0.5f);
  const float nx = 2 * s.x / static_cast<float>(pixelWidth()) - 1;
  const float ny = 2 * s.y / static_cast<float>(pixelHeight()) - 1;
  return {nx * t * aspect(), ny * t, 1};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 local = CameraSpaceDirection(screen);
  const Quaternion q = transform()->rotation();
  Ray r;
  // `local` has z = 1, so scaling it by near_ lands exactly on the near plane.
  r.origin = transform()->position() + q * (local * near_);
  r.direction = math::Normalized(q * local);
  return r;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 local = glm::inverse(transform()->rotation()) * (world - transform()->position());
  const float t = std::tan(fieldOfView_ * math::kDeg2Rad * 0.5f);
  // In the camera's own plane the division below has no usable result.
  if (std::fabs(local.z) < 1e-6f) return {0, 0, local.z};
  // Behind the camera z is negative and mirrors x and y, so callers must check z first.
  const float nx = local.x / (local.z * t * aspect());
  const float ny = local.y / (local.z * t);
  return {(nx + 1) * 0.5f * pixelWidth(), (ny + 1) * 0.5f * pixelHeight(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  // z is depth along the forward axis, not length along the ray.
  const Vector3 local = CameraSpaceDirection(Vector2(screen)) * screen.z;
  return transform()->position() + transform()->rotation() * local;
}

}  // namespace engine
