/*
 * Builds and registers the creatures' animator controller.
 */
#include "creature_ai/CreatureAnimator.h"

namespace qmgame {

std::shared_ptr<engine::AnimatorController> MakeCreatureAnimator() {
  auto c = std::make_shared<engine::AnimatorController>("Creature");
  // The order is the priority: a creature with both isDeath and isWalk set shows Death, not Walk.
  c->AddState("Death", {"isDeath"}, 2, false);
  c->AddState("Attack", {"isAttack"}, 0.5f, false, true);
  c->AddState("Kongda", {"isKongda"});
  c->AddState("Run", {"isRun"});
  c->AddState("Walk", {"isWalk"});
  c->AddState("Idle");
  return c;
}

void RegisterCreatureAnimator() { engine::AnimatorController::Register(MakeCreatureAnimator()); }

}  // namespace qmgame
