/*
 * Decides which movement behaviour runs on the player's object each step. Behaviours subscribe
 * once, then compete for control by code, by overriding or by a temporary lock; Dispatch reads
 * that state and calls the chosen ones from FixedUpdate and LateUpdate. Update separately feeds
 * stick input, sprint view and the grounded flag to the animator and camera.
 */
#include "world/player/BasicBehaviour.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/player/GenericBehaviour.h"
#include "world/player/SwimBehaviour.h"
#include "world/player/ThirdPersonOrbitCamBasic.h"

namespace qmgame {

using engine::Vector3;

void BasicBehaviour::ReadFields(const engine::FieldReader& f) {
  f.ReadRef("playerCamera", playerCamera);
  f.Read("turnSmoothing", turnSmoothing);
  f.Read("sprintFOV", sprintFOV);
}

void BasicBehaviour::Awake() {
  // Awake empties both lists, so a behaviour has to subscribe after it has run.
  behaviours.clear();
  overridingBehaviours.clear();
  anim = gameObject()->GetComponent<engine::Animator>();
  hFloat = engine::Animator::StringToHash("H");
  vFloat = engine::Animator::StringToHash("V");
  groundedBool = engine::Animator::StringToHash("Grounded");
  if (!playerCamera) playerCamera = engine::GameObject::FindWithTag("MainCamera");
  if (playerCamera) camScript = playerCamera->GetComponent<ThirdPersonOrbitCamBasic>();
  rBody = gameObject()->GetComponent<engine::Rigidbody>();
  // Measured once; IsGrounded keeps using this size if the collider changes later.
  if (auto* col = gameObject()->GetComponent<engine::Collider>()) colExtents = col->bounds().extents;
}

engine::Transform* BasicBehaviour::cameraTransform() const {
  return playerCamera ? playerCamera->transform() : nullptr;
}

void BasicBehaviour::Update() {
  const engine::Vector2 stick = engine::Input::joystick();
  h = engine::math::Clamp(stick.x, -1, 1);
  v = engine::math::Clamp(stick.y, -1, 1);
  if (engine::Input::GetButtonDown("Sprint")) setSprint();
  const float dt = engine::Time::deltaTime();
  if (anim) {
    anim->SetFloat(hFloat, h, 0.1f, dt);
    anim->SetFloat(vFloat, v, 0.1f, dt);
  }
  if (camScript) {
    if (sprint) {
      changedFOV = true;
      camScript->SetFOV(sprintFOV);
    } else if (changedFOV) {
      // changedFOV makes the reset happen once when the sprint ends, not on every frame without a
      // sprint.
      camScript->ResetFOV();
      changedFOV = false;
    }
  }
  // Water counts as ground, and the sphere cast is then skipped.
  if (anim) anim->SetBool(groundedBool, isInWater || IsGrounded());
}

// Runs step on the enabled behaviour whose code is current, or on the overriding ones if there are
// some. A lock above 0 gives the step back to the current behaviour even while overriders are
// listed.
template <class F>
void BasicBehaviour::Dispatch(F&& step, bool fallback) {
  bool isAnyBehaviourActive = false;
  if (behaviourLocked > 0 || overridingBehaviours.empty()) {
    // Loops over a copy, because a step may subscribe, override or revoke and so invalidate
    // iterators into the real list.
    for (auto& b : std::vector<engine::Ref<GenericBehaviour>>(behaviours)) {
      if (b && b->isActiveAndEnabled() && currentBehaviour == b->GetBehaviourCode()) {
        isAnyBehaviourActive = true;
        step(*b);
      }
    }
  } else {
    for (auto& b : std::vector<engine::Ref<GenericBehaviour>>(overridingBehaviours))
      if (b) step(*b);
  }
  // Only the fixed step asks for the fallback. A listed overrider suppresses it, even when a lock
  // kept that overrider from running.
  if (fallback && !isAnyBehaviourActive && overridingBehaviours.empty()) {
    if (rBody) rBody->SetUseGravity(true);
    Repositioning();
  }
}

void BasicBehaviour::FixedUpdate() {
  Dispatch([](GenericBehaviour& b) { b.LocalFixedUpdate(); }, true);
}

void BasicBehaviour::LateUpdate() {
  Dispatch([](GenericBehaviour& b) { b.LocalLateUpdate(); }, false);
}

void BasicBehaviour::Repositioning() {
  if (glm::dot(lastDirection, lastDirection) < 1e-10f) return;
  lastDirection.y = 0;
  // A purely vertical direction is zero once flattened and gives no heading to turn to.
  if (glm::dot(lastDirection, lastDirection) < 1e-10f) return;
  TurnToward(lastDirection);
}

void BasicBehaviour::TurnToward(const Vector3& direction) {
  if (!rBody) return;
  // Closes a fixed fraction of the remaining angle per call: with turnSmoothing 0.1, a gap of 90
  // degrees shrinks to 81, then 72.9.
  rBody->MoveRotation(glm::slerp(rBody->rotation(), engine::math::LookRotation(direction), turnSmoothing));
}

bool BasicBehaviour::IsGrounded() {
  const float r = colExtents.x;
  const Vector3 origin = transform()->position() + Vector3(0, 2 * r, 0);
  // With r = 0.3 the sphere starts centred 0.6 above the position, its bottom at 0.3. Cast down
  // 0.5, the bottom ends 0.2 below the position, which is the tolerance for slopes and small
  // steps.
  return engine::Physics::SphereCast(origin, r, Vector3(0, -1, 0), nullptr, r + 0.2f,
                                     engine::Physics::kDefaultRaycastLayers, gameObject());
}

bool BasicBehaviour::IsSwimming() const {
  if (isInWater) return true;
  const auto* swim = gameObject()->GetComponent<SwimBehaviour>();
  return swim && swim->swim;
}

// Both flags must be cleared, since IsSwimming is true if either is set. Zeroing the velocities
// keeps the swimming motion from carrying on.
void BasicBehaviour::StopSwimming() {
  if (auto* swim = gameObject()->GetComponent<SwimBehaviour>()) swim->setIsSwim(false);
  isInWater = false;
  if (rBody) {
    rBody->SetVelocity({0, 0, 0});
    rBody->SetAngularVelocity({0, 0, 0});
  }
}

bool BasicBehaviour::IsSprinting() { return sprint && IsMoving() && CanSprint(); }

// One refusal is enough, and subscribed behaviours are asked even when they are disabled or not
// current.
bool BasicBehaviour::CanSprint() const {
  for (const auto& b : behaviours)
    if (b && !b->AllowSprint()) return false;
  for (const auto& b : overridingBehaviours)
    if (b && !b->AllowSprint()) return false;
  return true;
}

void BasicBehaviour::SubscribeBehaviour(GenericBehaviour* behaviour) { behaviours.emplace_back(behaviour); }

void BasicBehaviour::RegisterDefaultBehaviour(int code) {
  defaultBehaviour = code;
  currentBehaviour = code;
}

void BasicBehaviour::RegisterBehaviour(int code) {
  // First come, first served: with default 1, code 2 takes control, and code 3 is then ignored
  // until 2 unregisters.
  if (currentBehaviour == defaultBehaviour) currentBehaviour = code;
}

void BasicBehaviour::UnregisterBehaviour(int code) {
  // Only the code in control can give it back; a late call from another changes nothing.
  if (currentBehaviour == code) currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour* behaviour) {
  for (auto& b : overridingBehaviours)
    if (b.get() == behaviour) return false;
  // The current behaviour is told once, by the first overrider, so this must run before the list
  // grows.
  if (overridingBehaviours.empty())
    for (auto& b : behaviours)
      if (b && b->isActiveAndEnabled() && currentBehaviour == b->GetBehaviourCode()) b->OnOverride();
  overridingBehaviours.emplace_back(behaviour);
  return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(GenericBehaviour* behaviour) {
  auto it = std::find_if(overridingBehaviours.begin(), overridingBehaviours.end(),
                         [behaviour](const auto& b) { return b.get() == behaviour; });
  if (it == overridingBehaviours.end()) return false;
  // Once the list is empty, Dispatch returns to the current behaviour on its next call.
  overridingBehaviours.erase(it);
  return true;
}

bool BasicBehaviour::IsOverriding(GenericBehaviour* behaviour) const {
  // Null asks whether anyone overrides at all.
  if (!behaviour) return !overridingBehaviours.empty();
  for (const auto& b : overridingBehaviours)
    if (b.get() == behaviour) return true;
  return false;
}

void BasicBehaviour::LockTempBehaviour(int code) {
  // The first lock holds until released with the same code. 0 means unlocked, and Dispatch honours
  // only codes above 0.
  if (behaviourLocked == 0) behaviourLocked = code;
}

void BasicBehaviour::UnlockTempBehaviour(int code) {
  if (behaviourLocked == code) behaviourLocked = 0;
}

}  // namespace qmgame
