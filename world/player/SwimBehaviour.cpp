/*
 * Holds the swim state that water volumes set, and moves the body while swimming. Starting a swim
 * only raises the flag and stills the body; Update then registers the behaviour with the manager
 * once the default one is current, and LocalFixedUpdate does the moving. Ending a swim undoes the
 * gravity, capsule and camera changes and unregisters.
 */
#include "world/player/SwimBehaviour.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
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

void SwimBehaviour::setIsSwim(bool on) {
  BasicBehaviour* m = behaviourManager.get();
  swim = on;
  if (on) {
    if (m && m->rBody) {
      m->rBody->SetUseGravity(false);
      m->rBody->SetVelocity({0, 0, 0});
    }
    return;
  }
  if (!m) return;
  if (m->rBody) m->rBody->SetUseGravity(true);
  // Cleared here too; a body still inside the volume is marked again by the next stay event.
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
    if (m->IsCurrentBehaviour(m->defaultBehaviour)) m->RegisterBehaviour(behaviourCode);
  }
  // The animation needs both: the flag alone is already true before the manager has switched over.
  if (m->anim) m->anim->SetBool(SwimBool, swim && m->IsCurrentBehaviour(behaviourCode));
}

void SwimBehaviour::LocalFixedUpdate() {
  BasicBehaviour& m = *behaviourManager;
  if (auto* cam = m.camScript.get()) cam->SetMaxVerticalAngle(SwimMaxVerticalAngle);
  if (!swim) return;
  engine::Transform* camera = m.cameraTransform();
  const Vector3 forward = engine::math::Normalized(camera ? camera->forward() : transform()->forward());
  // Forward turned a quarter to the right in the ground plane: (0, 0, 1) gives (1, 0, 0).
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
  // Y comes from swimHight, whatever the view's pitch. With a level view along z, v = 1 and
  // sprinting, z grows by 1 * 0.1 * 2 = 0.2 per step.
  const Vector3 next(p.x + direction.x * SwimSpeed * f, swimHight, p.z + direction.z * SwimSpeed * f);
  if (m.rBody) {
    // The position is set directly, so leftover velocity would add drift.
    m.rBody->SetVelocity({0, 0, 0});
    m.rBody->SetPosition(next);
  } else {
    transform()->SetPosition(next);
  }
}

}  // namespace qmgame
