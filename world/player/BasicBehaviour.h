#pragma once
// The player's behaviour manager: reads the on-screen joystick (WASD on the
// desktop) into h and v, feeds the animator ("H", "V", "Grounded"), widens the
// camera while sprint is on, runs the ground test, and hands each physics step
// to the current movement behaviour (MoveBehaviour on the ground,
// SwimBehaviour in water). With no behaviour active the body falls and turns
// toward its last direction.
//
//   auto* m = player->GetComponent<BasicBehaviour>();
//   m->setSprint();                 // the HUD sprint button (Shift on the desktop)
//   if (!m->IsGrounded()) ...       // the player's fall count
//
// Rules:
// - The ground test: a sphere of radius colExtents.x cast down from the
//   player's position raised by 2 x that radius, over radius + 0.2, against
//   the default layers, ignoring the player's own colliders and triggers.
// - A temporary lock (the jump) keeps the locking behaviour running even when
//   another would override.
// - Sprint is a toggle; with it on the camera's target field of view is
//   sprintFOV, moving or not.
//
// Scene fields: "playerCamera" (the camera object's path; the object tagged
// "MainCamera" when unset), "turnSmoothing", "sprintFOV".
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "world/player/PlayerMotion.h"

namespace qmgame {

class GenericBehaviour;
class ThirdPersonOrbitCamBasic;

class BasicBehaviour : public engine::Behaviour, public PlayerGround {
 public:
  engine::Ref<engine::GameObject> playerCamera;
  float turnSmoothing = 0.06f;
  float sprintFOV = 100;
  float h = 0;
  float v = 0;
  int currentBehaviour = 0;
  int defaultBehaviour = 0;
  int behaviourLocked = 0;
  engine::Vector3 lastDirection{0, 0, 0};
  engine::Ref<engine::Animator> anim;
  engine::Ref<ThirdPersonOrbitCamBasic> camScript;
  engine::Ref<engine::Rigidbody> rBody;
  bool sprint = false;
  bool changedFOV = false;
  int hFloat = 0;
  int vFloat = 0;
  int groundedBool = 0;
  std::vector<engine::Ref<GenericBehaviour>> behaviours;
  std::vector<engine::Ref<GenericBehaviour>> overridingBehaviours;
  engine::Vector3 colExtents{0.5f, 1, 0.5f};
  bool isInWater = false;

  // ---- PlayerGround ----
  bool IsGrounded() override;
  bool IsSwimming() const override;
  void StopSwimming() override;

  void setSprint() { sprint = !sprint; }
  virtual bool IsSprinting();
  bool CanSprint() const;
  bool IsMoving() const { return h != 0 || v != 0; }

  void SubscribeBehaviour(GenericBehaviour* behaviour);
  void RegisterDefaultBehaviour(int code);
  void RegisterBehaviour(int code);
  void UnregisterBehaviour(int code);
  bool OverrideWithBehaviour(GenericBehaviour* behaviour);
  bool RevokeOverridingBehaviour(GenericBehaviour* behaviour);
  // With none: whether any behaviour overrides.
  bool IsOverriding(GenericBehaviour* behaviour = nullptr) const;
  bool IsCurrentBehaviour(int code) const { return currentBehaviour == code; }
  // A lock is held by another code.
  bool GetTempLockStatus(int code = 0) const { return behaviourLocked != 0 && behaviourLocked != code; }
  void LockTempBehaviour(int code);
  void UnlockTempBehaviour(int code);
  engine::Vector3 GetLastDirection() const { return lastDirection; }
  void SetLastDirection(const engine::Vector3& d) { lastDirection = d; }
  // Turns the body toward lastDirection (flattened) by turnSmoothing.
  void Repositioning();
  // Turns the body one turnSmoothing step toward `direction` (non-zero);
  // nothing without a body.
  void TurnToward(const engine::Vector3& direction);
  // The camera's transform (none when the scene has no camera).
  engine::Transform* cameraTransform() const;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  template <class F>
  void Dispatch(F&& step, bool fallback);
};

}  // namespace qmgame
