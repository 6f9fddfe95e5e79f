#pragma once
// What the player controller asks of the movement behaviours: whether the
// character stands on something (for the fall count), whether it swims, and
// the speed factor of a chill. The behaviour manager implements
// PlayerGround, the walk/run behaviour PlayerSpeed; both sit on the player
// object and are found with GetComponent on it.
//
//   if (auto* g = player->GetComponent<PlayerGround>(); g && !g->IsGrounded() && !g->IsSwimming()) ...
namespace qmgame {

class PlayerGround {
 public:
  virtual ~PlayerGround() = default;
  // The ground test under the character.
  virtual bool IsGrounded() = 0;
  // Swimming or standing in water: not a fall.
  virtual bool IsSwimming() const = 0;
  // Ends swimming at once (the character was moved out of the water).
  virtual void StopSwimming() = 0;
};

class PlayerSpeed {
 public:
  virtual ~PlayerSpeed() = default;
  // 1 normally, 0.6 while chilled.
  virtual void SetSpeedSeeker(float factor) = 0;
};

}  // namespace qmgame
