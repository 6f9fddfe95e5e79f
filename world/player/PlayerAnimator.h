#pragma once
// The player's animator controller "Player": while an action's flag is up
// its clip plays out (death, swimming, sitting in meditation, the attack,
// the bolt and area skills, the barrage, the buff, drinking, picking up),
// then jumping, falling, running, standing. Death lays the race bodies
// ("BodyRen", "BodyLing", "BodyMo") down on their fronts and meditation sits
// them (their poses); the level-up shows the badge view's effect object.
//
// Parameters: bools "IsDead", "IsInWater", "IsDazuo", "IsAttack",
// "IsSkillBall", "IsSkillRange", "IsKongda", "IsBuff", "IsDrink", "IsGet",
// "Grounded" (true at the start), the trigger-like bool "Jump", floats
// "Speed", "H", "V".
//
//   qmgame::RegisterPlayerAnimator();   // InstallPlayer() does it
//   // then a scene's Animator: { "type": "Animator", "controller": "Player" }
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace qmgame {

std::shared_ptr<engine::AnimatorController> MakePlayerAnimator();
// Registers MakePlayerAnimator() under its name; idempotent.
void RegisterPlayerAnimator();

}  // namespace qmgame
