/*
 * Rotation, vector and easing helpers that take degrees and hand radians to glm. Euler and
 * EulerAngles must keep the same axis order, since the second reads its angles from the matrix the
 * first implies. Divisions by a length, an angle or a time are guarded against tiny values, and
 * RotateTowards takes its step size from Angle.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Quaternion Euler(const Vector3& d) {
  const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& qIn) {
  const Quaternion q = glm::normalize(qIn);
  // Matrix of q = Ry * Rx * Rz; read the angles back from its entries.
  const glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With X at 90 or -90 degrees, Y and Z turn about the same axis and only their combination
    // survives. Z is set to 0 and Y takes it all: Euler(90, 30, 10) reads back as 90, 20, 0.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
  };
  return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * kDeg2Rad, Normalized(axis));
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
  const Vector3 f = Normalized(forwardIn);
  if (glm::length(f) < 1e-6f) return Identity();
  Vector3 r = glm::cross(upIn, f);
  // Forward runs along up, or up is zero, so there is no right to derive. The substitute axis
  // gives +X as right for both straight up and straight down.
  if (glm::length(r) < 1e-6f) r = glm::cross(Vector3(0, 0, -1) * (f.y > 0 ? 1.0f : -1.0f), f);
  if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; the cap keeps
  // rounding from pushing acos out of its domain.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= 1e-4f) return to;
  const float t = std::min(1.0f, maxDegrees / angle);
  return glm::normalize(glm::slerp(from, to, t));
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector3 Normalized(const Vector3& v) {
  const float len = glm::length(v);
  return len > 1e-8f ? v / len : Vector3(0);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-8f) return target;
  return current + d / len * maxDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp(t, 0, 1); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step went past the target: from 0 to 10 with output 10.2, both sides are true,
  // so the value stops at 10 and the velocity becomes 0.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace engine::math
