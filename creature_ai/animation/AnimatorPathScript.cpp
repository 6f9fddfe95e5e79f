/*
 * Plans a path on the navigation mesh and walks it corner by corner, feeding the steering to an
 * animator. SetDestination fills navMeshPath and resets curPoint; Update consumes the corners from
 * there until arrived() holds. With no path the object stands still and the animator receives
 * zeros.
 */
#include "creature_ai/animation/AnimatorPathScript.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

void AnimatorPathScript::ReadFields(const engine::FieldReader& f) {
  f.Read("speedVariable", speedVariable);
  f.Read("directionVariable", directionVariable);
  f.Read("movementSpeed", movementSpeed);
  f.Read("rotationSpeed", rotationSpeed);
  f.Read("minDistanceMoveThreshold", minDistanceMoveThreshold);
  f.Read("rotationLerpRate", rotationLerpRate);
}

void AnimatorPathScript::Awake() {
  if (!pathAnimator) pathAnimator = gameObject()->GetComponentInChildren<engine::Animator>();
}

bool AnimatorPathScript::SetDestination(const engine::Vector3& destination) {
  // Asking again for exactly the same point does not plan anew, so a caller may repeat its request
  // each frame without setting curPoint back to 0.
  if (hasDestination_ && destination == destination_) return !navMeshPath.corners.empty();
  destination_ = destination;
  hasDestination_ = true;
  curPoint = 0;
  const bool found =
      engine::NavMesh::CalculatePath(transform()->position(), destination, engine::NavMesh::kAllAreas, navMeshPath);
  // An empty corner list makes arrived() true, which keeps Update from following a failed plan.
  if (!found) navMeshPath.ClearCorners();
  return found && !navMeshPath.corners.empty();
}

void AnimatorPathScript::Update() {
  const float dt = engine::Time::deltaTime();
  h = v = 0;
  // Corners already within the threshold are skipped in one go; the loop ends after a single step
  // toward the first one farther away.
  while (!arrived()) {
    engine::Vector3 to = navMeshPath.corners[static_cast<size_t>(curPoint)] - transform()->position();
    // Height is ignored, both for reaching a corner and for turning.
    to.y = 0;
    if (glm::length(to) > minDistanceMoveThreshold) {
      // The direction in the object's own frame: x is sideways, z is forward. A corner behind
      // gives v = 0.
      const engine::Vector3 local = glm::inverse(transform()->rotation()) * engine::math::Normalized(to);
      h = std::clamp(local.x, -1.0f, 1.0f);
      v = std::clamp(local.z, 0.0f, 1.0f);
      const engine::Quaternion want = engine::math::LookRotation(to);
      transform()->SetRotation(engine::math::RotateTowards(transform()->rotation(), want, rotationSpeed * dt));
      // The floor of 0.1 keeps the object creeping while it turns: at movementSpeed 3 and dt 0.02
      // a step is 0.06 facing the corner and 0.006 facing away. The min stops it from overshooting
      // the corner.
      const float step = std::min(glm::length(to), movementSpeed * std::max(v, 0.1f) * dt);
      transform()->SetPosition(transform()->position() + engine::math::Normalized(to) * step);
      break;
    }
    ++curPoint;
  }
  if (engine::Animator* a = pathAnimator.get()) {
    a->SetFloat(speedVariable, v);
    a->SetFloat(directionVariable, h);
  }
}

}  // namespace CreatureMind
