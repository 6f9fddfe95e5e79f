#pragma once
// The water behaviour of the player. A water volume (QmWaterSwimControl)
// switches it on when the player's body sinks into deep water and off at the
// shore; while it is current the body is held at y = swimHight (-1.75) and
// moved 0.1 a physics step (sprintFactor times that while sprinting) along
// the camera's view, gravity off.
//
//   swim->setIsWater(true);  swim->setIsSwim(true);   // from a water volume
//
// Rules: ending a swim puts gravity back, stands the capsule up again,
// returns the camera's offsets and its upward pitch limit (raised to
// SwimMaxVerticalAngle while swimming) and makes the ground behaviour current.
// A swim starts only where the water is deeper than the swimming height (the
// ground under the floating body lies more than kShoreMargin below the reach
// of the ground test), so that the shallows, where the ground test ends a
// swim, start none: a body wades there. While the body is in water the camera
// is kept above the surface (KeepCameraAbove).
//
// Scene fields: "SwimSpeed", "sprintFactor", "SwimMaxVerticalAngle", "swimHight".
#include "engine/core/Ref.h"
#include "engine/physics/Colliders.h"
#include "world/player/GenericBehaviour.h"

namespace qmgame {

class SwimBehaviour : public GenericBehaviour {
 public:
  SwimBehaviour() : GenericBehaviour(CodeOf<SwimBehaviour>()) {}

  float SwimSpeed = 0.1f;
  float sprintFactor = 2;
  float SwimMaxVerticalAngle = 60;
  int SwimBool = 0;
  bool swim = false;
  engine::Ref<engine::CapsuleCollider> col;
  float swimHight = -1.75f;

  // How much deeper than the ground test's reach the water must be for a swim
  // to start; between the two the body wades on as it is.
  static constexpr float kShoreMargin = 0.3f;
  // How far above the surface the camera stays while the body is in water,
  // and how far above it the camera's pivot is at least.
  static constexpr float kCameraClearance = 0.5f;
  static constexpr float kPivotAboveSurface = 1.5f;

  void setIsWater(bool inWater);
  void setIsSwim(bool on);
  bool IsGrounded();
  // Whether a body floating at swimHight here would float free: nothing
  // within the ground test's reach and kShoreMargin more below it.
  bool DeepEnoughToSwim();
  // While the body is in water whose surface is at `surfaceY`: the camera's
  // pivot rises to kPivotAboveSurface above the surface, and its upward
  // pitch is held where the camera stays kCameraClearance above it. Out of
  // deep water the offsets and the pitch limit are the camera's own again.
  void KeepCameraAbove(float surfaceY);

  void LocalFixedUpdate() override;
  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
