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

  void setIsWater(bool inWater);
  void setIsSwim(bool on);
  bool IsGrounded();

  void LocalFixedUpdate() override;
  void Start() override;
  void Update() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
