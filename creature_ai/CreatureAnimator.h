#pragma once
// The creatures' animator controller "Creature": its five flags, death first
// ("isDeath", "isAttack" (its clip plays out), "isKongda", "isRun",
// "isWalk"), else standing.
//
//   qmgame::RegisterCreatureAnimator();   // InstallCreatureAi() does it
//   // then a template's Animator: { "type": "Animator", "controller": "Creature" }
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace qmgame {

std::shared_ptr<engine::AnimatorController> MakeCreatureAnimator();
// Registers MakeCreatureAnimator() under its name; idempotent.
void RegisterCreatureAnimator();

}  // namespace qmgame
