#pragma once
// The ground behaviour of the player: walk, run and sprint under the
// joystick (WASD), jumps on "Jump" (Space) or while the HUD jump button is
// held. It is the manager's default behaviour.
//
//   move->PhoneJump();  ...  move->PhoneJumpEnd();   // the HUD jump button
//   move->SetSpeedSeeker(0.6f);                      // the player's tick, under ice
//
// Speed: the stick's length (at most 1) times speedSeeker (the mouse wheel
// adds to it; clamped to [walkSpeed, runSpeed]); sprinting gives sprintSpeed,
// and every speed is lowered to 1, so a sprint is the full run. The animator
// float "Speed" follows it (damped by speedDampTime), and the body moves
// forward at "Speed" x groundMoveSpeed units per second (the code's stand-in
// for the run animation's root motion), turning toward the stick's direction
// relative to the camera.
//
// Jump: on the ground, a velocity change of sqrt(2 |g| jumpHeight) upward
// (jumpHeight at most 1.5), frictions 0, the sound "jumpLing" for race 2
// and "jump" otherwise; in the air a forward push of jumpIntertialForce x |g|
// x sprintSpeed while no wall is touched (the horizontal air speed stays
// within groundMoveSpeed x sprintSpeed); landing restores the frictions to 0.6.
//
// Scene fields: "walkSpeed", "runSpeed", "sprintSpeed", "speedDampTime",
// "jumpHeight", "jumpIntertialForce", "groundMoveSpeed".
#include <string>

#include "engine/physics/Collision.h"
#include "world/player/GenericBehaviour.h"
#include "world/player/PlayerMotion.h"

namespace qmgame {

class MoveBehaviour : public GenericBehaviour, public PlayerSpeed {
 public:
  MoveBehaviour() : GenericBehaviour(CodeOf<MoveBehaviour>()) {}

  float walkSpeed = 0.5f;
  float runSpeed = 1.0f;
  float sprintSpeed = 3.0f;
  float speedDampTime = 0.1f;
  std::string jumpButton = "Jump";
  float jumpHeight = 1.5f;
  float jumpIntertialForce = 10;
  float groundMoveSpeed = 5;
  float speed = 0;
  float speedSeeker = 1;
  int jumpBool = 0;
  int groundedBool = 0;
  bool jump = false;
  bool isColliding = false;
  bool phoneJump = false;

  void PhoneJump() { phoneJump = true; }
  void PhoneJumpEnd() { phoneJump = false; }
  void SetSpeedSeeker(float factor) override { speedSeeker = factor; }

  void LocalFixedUpdate() override;

  void Start() override;
  void Update() override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  void MovementManagement(float horizontal, float vertical);
  void JumpManagement();
  void Rotating(float horizontal, float vertical);
  void SetFriction(float f);
};

}  // namespace qmgame
