/*
 * Turns stick input into facing, velocity and jumps of the player's rigidbody. The frame update
 * merely latches a jump request; the physics step then runs movement first and the jump second, so
 * the launch is added after that step's velocity has been written. The animator's jump bool is the
 * state both halves share: while it is set, movement leaves the velocity alone and the jump code
 * pushes the body until it lands.
 */
#include "world/player/MoveBehaviour.h"

#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/AudioManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/player/BasicBehaviour.h"

namespace qmgame {

using engine::Vector3;

void MoveBehaviour::ReadFields(const engine::FieldReader& f) {
  f.Read("walkSpeed", walkSpeed);
  f.Read("runSpeed", runSpeed);
  f.Read("sprintSpeed", sprintSpeed);
  f.Read("speedDampTime", speedDampTime);
  f.Read("jumpHeight", jumpHeight);
  f.Read("jumpIntertialForce", jumpIntertialForce);
  f.Read("groundMoveSpeed", groundMoveSpeed);
}

void MoveBehaviour::Start() {
  jumpBool = engine::Animator::StringToHash("Jump");
  groundedBool = engine::Animator::StringToHash("Grounded");
  BasicBehaviour* m = behaviourManager.get();
  // Without a manager the behaviour is never subscribed, and the later steps return early as well.
  if (!m) return;
  if (m->anim) m->anim->SetBool(groundedBool, true);
  m->SubscribeBehaviour(this);
  m->RegisterDefaultBehaviour(behaviourCode);
  speedSeeker = runSpeed;
}

void MoveBehaviour::Update() {
  BasicBehaviour* m = behaviourManager.get();
  // A latched jump blocks new requests until landing clears it. Being grounded is not asked here,
  // so a press in the air is kept and fires on the first grounded step.
  if (!m || jump) return;
  if ((engine::Input::GetButtonDown(jumpButton) || phoneJump) && m->IsCurrentBehaviour(behaviourCode) &&
      !m->IsOverriding())
    jump = true;
}

void MoveBehaviour::LocalFixedUpdate() {
  BasicBehaviour* m = behaviourManager.get();
  if (!m) return;
  MovementManagement(m->h, m->v);
  JumpManagement();
}

void MoveBehaviour::SetFriction(float f) {
  if (auto* col = gameObject()->GetComponent<engine::Collider>()) {
    col->SetDynamicFriction(f);
    col->SetStaticFriction(f);
  }
}

void MoveBehaviour::Rotating(float horizontal, float vertical) {
  BasicBehaviour& m = *behaviourManager;
  engine::Transform* cam = m.cameraTransform();
  Vector3 forward = cam ? cam->forward() : transform()->forward();
  // Flattened so that the camera's pitch neither tilts the body nor shortens the step.
  forward.y = 0;
  forward = engine::math::Normalized(forward);
  // Forward turned a quarter about the vertical axis: (0, 0, 1) gives (1, 0, 0).
  const Vector3 right(forward.z, 0, -forward.x);
  const Vector3 target = forward * vertical + right * horizontal;
  // The squared length test keeps TurnToward's rule that the direction is not zero.
  if (m.IsMoving() && glm::dot(target, target) > 0 && m.rBody) {
    m.TurnToward(target);
    m.SetLastDirection(target);
  }
  // With both axes at 0.9 or less the body also eases toward the last direction, so a turn goes on
  // after the stick is released.
  if (std::fabs(horizontal) <= 0.9f && std::fabs(vertical) <= 0.9f) m.Repositioning();
}

void MoveBehaviour::MovementManagement(float horizontal, float vertical) {
  BasicBehaviour& m = *behaviourManager;
  engine::Rigidbody* body = m.rBody.get();
  const bool grounded = m.IsGrounded();
  const bool jumping = m.anim && m.anim->GetBool(jumpBool);
  if (body) {
    if (grounded) {
      body->SetUseGravity(true);
    } else if (!jumping && body->velocity().y > 0) {
      // Rising without a jump, say off the top of a slope, is cut to 0 so that the body does not
      // sail upward.
      Vector3 vel = body->velocity();
      vel.y = 0;
      body->SetVelocity(vel);
    }
  }
  Rotating(horizontal, vertical);

  // A diagonal of (1, 1) would give 1.41; the cap makes it no faster than straight ahead.
  const float length = std::fmin(std::sqrt(horizontal * horizontal + vertical * vertical), 1.0f);
  speedSeeker += engine::Input::GetAxis("Mouse ScrollWheel");
  // The clamp also applies to what SetSpeedSeeker stored: with the defaults a factor of 0.3 moves
  // at 0.5.
  speedSeeker = engine::math::Clamp(speedSeeker, walkSpeed, runSpeed);
  speed = length * speedSeeker;
  if (m.IsSprinting()) speed = sprintSpeed;
  if (speed > 1) speed = 1;
  float shown = speed;
  if (m.anim) {
    m.anim->SetFloat(speedFloat, speed, speedDampTime, engine::Time::deltaTime());
    // The damped value is read back so that the body keeps pace with the animation: 0.5 shown
    // gives 2.5 units per second at the default groundMoveSpeed.
    shown = m.anim->GetFloat(speedFloat);
  }
  // The run animation's root motion: forward at the shown speed, the fall kept.
  if (body && !jumping) {
    const Vector3 ahead = transform()->forward() * (shown * groundMoveSpeed);
    body->SetVelocity({ahead.x, body->velocity().y, ahead.z});
  }
}

void MoveBehaviour::JumpManagement() {
  BasicBehaviour& m = *behaviourManager;
  engine::Rigidbody* body = m.rBody.get();
  engine::Animator* anim = m.anim.get();
  if (!body || !anim) return;
  const float g = std::fabs(engine::Physics::gravity().y);
  if (jump && !anim->GetBool(jumpBool) && m.IsGrounded()) {
    // Taken before the launch and released on landing; the push in the air also asks for a held
    // lock.
    m.LockTempBehaviour(behaviourCode);
    anim->SetBool(jumpBool, true);
    const auto& player = GlobalData::GetInstance().playerData;
    AudioManager::Play(player && player->xiuType == 2 ? "jumpLing" : "jump");
    SetFriction(0);
    // Vertical speed is cleared first, so each launch starts from the same upward speed.
    Vector3 vel = body->velocity();
    vel.y = 0;
    body->SetVelocity(vel);
    if (jumpHeight > 1.5f) jumpHeight = 1.5f;
    body->AddForce(Vector3(0, std::sqrt(2 * g * jumpHeight), 0), engine::ForceMode::VelocityChange);
  } else if (anim->GetBool(jumpBool)) {
    // Called with code 0, GetTempLockStatus is true for a lock held by anyone, this behaviour
    // included.
    if (!m.IsGrounded() && !isColliding && m.GetTempLockStatus()) {
      const float push = jumpIntertialForce * glm::length(engine::Physics::gravity()) * sprintSpeed;
      body->AddForce(transform()->forward() * push, engine::ForceMode::Acceleration);
      // The push is kept within a sprint's speed through the air.
      Vector3 vel = body->velocity();
      const float cap = groundMoveSpeed * sprintSpeed;
      const float horizontal = std::sqrt(vel.x * vel.x + vel.z * vel.z);
      if (horizontal > cap) {
        // Both axes shrink by the same factor, which keeps the heading: at a cap of 15, (18, 24)
        // has length 30 and becomes (9, 12).
        vel.x *= cap / horizontal;
        vel.z *= cap / horizontal;
        body->SetVelocity(vel);
      }
    }
    // Falling is required because the ground test can still pass just after take-off, which would
    // end the jump at once.
    if (body->velocity().y < 0 && m.IsGrounded()) {
      anim->SetBool(groundedBool, true);
      SetFriction(0.6f);
      jump = false;
      anim->SetBool(jumpBool, false);
      m.UnlockTempBehaviour(behaviourCode);
    }
  }
}

void MoveBehaviour::OnCollisionStay(const engine::Collision& collision) {
  isColliding = true;
  BasicBehaviour* m = behaviourManager.get();
  if (m && m->IsCurrentBehaviour(behaviourCode) && collision.contactCount() > 0 &&
      collision.GetContact(0).normal.y <= 0.1f)
    SetFriction(0);
}

void MoveBehaviour::OnCollisionExit(const engine::Collision&) {
  isColliding = false;
  SetFriction(0.6f);
}

}  // namespace qmgame
