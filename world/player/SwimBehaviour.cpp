/*
 * Carries the player's swim from a request to movement: setIsSwim flips the flag swim, Update
 * takes the body over from the manager's default behaviour once nothing overrides or locks it, and
 * LocalFixedUpdate then moves it at a fixed height. Ending a swim does not wait for Update;
 * setIsSwim undoes it at once. The rigid body, the input and the camera are reached through the
 * behaviour manager.
 */
#include "world/player/SwimBehaviour.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/ThirdPersonOrbitCamBasic.h"

namespace qmgame {

using engine::Vector3;

void SwimBehaviour::ReadFields(const engine::FieldReader& f) {
  f.Read("SwimSpeed", SwimSpeed);
  f.Read("sprintFactor", sprintFactor);
  f.Read("SwimMaxVerticalAngle", SwimMaxVerticalAngle);
  f.Read("swimHight", swimHight);
}

void SwimBehaviour::Start() {
  SwimBool = engine::Animator::StringToHash("IsInWater");
  col = gameObject()->GetComponent<engine::CapsuleCollider>();
  if (auto* m = behaviourManager.get()) m->SubscribeBehaviour(this);
}

void SwimBehaviour::setIsWater(bool inWater) {
  if (auto* m = behaviourManager.get()) m->isInWater = inWater;
}

bool SwimBehaviour::IsGrounded() {
  auto* m = behaviourManager.get();
  return m && m->IsGrounded();
}

bool SwimBehaviour::DeepEnoughToSwim() {
  BasicBehaviour* m = behaviourManager.get();
  if (!m) return false;
  // The ground test's sphere, from where the body is now (clear of the
  // ground) down past where it would reach from the swimming height.
  const float r = m->colExtents.x;
  const Vector3 p = transform()->position();
  const float top = std::fmax(p.y, swimHight) + 2 * r;
  // The sphere's centre stops at this height, so its lowest point reaches swimHight - 0.5 whatever
  // the radius: with -1.75 and r = 0.3, end is -1.95 and ground at -2.25 or higher refuses the
  // swim.
  const float end = swimHight + r - 0.2f - kShoreMargin;
  return !engine::Physics::SphereCast(Vector3(p.x, top, p.z), r, Vector3(0, -1, 0), nullptr, top - end,
                                      engine::Physics::kDefaultRaycastLayers, gameObject());
}

void SwimBehaviour::KeepCameraAbove(float surfaceY) {
  BasicBehaviour* m = behaviourManager.get();
  ThirdPersonOrbitCamBasic* cam = m ? m->camScript.get() : nullptr;
  if (!cam) return;
  const float feet = transform()->position().y;
  // Measured from pivotOffset, not from the raised target, so repeated calls do not add up.
  // Surface 0, feet -1.75 and pivotOffset.y 1 give a rise of 2.25.
  const float rise = std::fmax(0.0f, surfaceY + kPivotAboveSurface - (feet + cam->pivotOffset.y));
  if (rise > 0) {
    cam->SetTargetOffsets(cam->pivotOffset + Vector3(0, rise, 0), cam->camOffset);
  } else if (cam->isCustomOffset) {
    cam->ResetTargetOffsets();
  }
  // The highest upward pitch (at most the limit of the moment) at which the
  // camera stays clear of the surface, a degree at a time.
  const float pivot = feet + cam->targetPivotOffset.y;
  const float limit = swim ? SwimMaxVerticalAngle : cam->maxVerticalAngle;
  float angle = limit;
  // When no pitch clears the surface, the search ends at about minVerticalAngle.
  while (angle > cam->minVerticalAngle &&
         pivot + (engine::math::Euler(-angle, 0, 0) * cam->targetCamOffset).y < surfaceY + kCameraClearance)
    angle -= 1;
  cam->SetMaxVerticalAngle(angle);
}

void SwimBehaviour::setIsSwim(bool on) {
  BasicBehaviour* m = behaviourManager.get();
  swim = on;
  if (on) {
    if (m && m->rBody) {
      m->rBody->SetUseGravity(false);
      // The speed of the fall into the water would otherwise carry on without gravity.
      m->rBody->SetVelocity({0, 0, 0});
    }
    return;
  }
  if (!m) return;
  if (m->rBody) m->rBody->SetUseGravity(true);
  // While the body still wades inside the volume, the next OnTriggerStay sets this again.
  m->isInWater = false;
  if (col) col->SetDirection(1);
  if (auto* cam = m->camScript.get()) {
    cam->ResetTargetOffsets();
    cam->ResetMaxVerticalAngle();
  }
  m->UnregisterBehaviour(behaviourCode);
}

void SwimBehaviour::Update() {
  BasicBehaviour* m = behaviourManager.get();
  if (!m) return;
  if (swim && !m->IsOverriding() && !m->GetTempLockStatus(m->defaultBehaviour)) {
    m->UnlockTempBehaviour(m->defaultBehaviour);
    if (m->rBody) m->rBody->SetUseGravity(false);
    // Registers only while the default behaviour is current, so another active behaviour is not
    // displaced.
    if (m->IsCurrentBehaviour(m->defaultBehaviour)) m->RegisterBehaviour(behaviourCode);
  }
  if (m->anim) m->anim->SetBool(SwimBool, swim && m->IsCurrentBehaviour(behaviourCode));
}

void SwimBehaviour::LocalFixedUpdate() {
  BasicBehaviour& m = *behaviourManager;
  if (auto* cam = m.camScript.get()) cam->SetMaxVerticalAngle(SwimMaxVerticalAngle);
  if (!swim) return;
  engine::Transform* camera = m.cameraTransform();
  const Vector3 forward = engine::math::Normalized(camera ? camera->forward() : transform()->forward());
  // The view turned a quarter in the horizontal plane: forward (0, 0, 1) gives (1, 0, 0).
  const Vector3 right(forward.z, 0, -forward.x);
  const Vector3 direction = forward * m.v + right * m.h;
  if (m.IsMoving() && glm::dot(direction, direction) > 0) m.TurnToward(direction);
  if (std::fabs(m.h) <= 0.2f && std::fabs(m.v) <= 0.2f) {
    m.Repositioning();
    if (col) col->SetDirection(1);
  } else if (col) {
    col->SetDirection(2);
  }
  const float f = m.IsSprinting() ? sprintFactor : 1.0f;
  const Vector3 p = transform()->position();
  // The direction's height is dropped, so a steep view slows the swim: looking 60 degrees down,
  // full forward input covers 0.05 a step instead of 0.1.
  const Vector3 next(p.x + direction.x * SwimSpeed * f, swimHight, p.z + direction.z * SwimSpeed * f);
  if (m.rBody) {
    m.rBody->SetVelocity({0, 0, 0});
    m.rBody->SetPosition(next);
  } else {
    transform()->SetPosition(next);
  }
}

}  // namespace qmgame
