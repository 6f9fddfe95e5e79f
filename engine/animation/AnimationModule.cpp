#include "engine/animation/AnimationModule.h"

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

namespace {

// The player: actions while their flags are up (each clip plays out), then
// swimming, falling, running, standing.
std::shared_ptr<AnimatorController> PlayerController() {
  auto c = std::make_shared<AnimatorController>("Player");
  AnimatorParameter grounded;
  grounded.name = "Grounded";
  grounded.defaultBool = true;
  c->AddParameter(grounded);
  for (const char* f : {"Speed", "H", "V"}) c->AddParameter({f, AnimatorParameterType::Float});
  c->AddState("Death", {"IsDead"}, 2, false);
  c->AddState("Swim", {"IsInWater"});
  c->AddState("Dazuo", {"IsDazuo"});
  c->AddState("Attack", {"IsAttack"}, 1, false, true);
  c->AddState("SkillBall", {"IsSkillBall"}, 1, false, true);
  c->AddState("SkillRange", {"IsSkillRange"}, 1, false, true);
  c->AddState("Kongda", {"IsKongda"}, 1, false, true);
  c->AddState("Buff", {"IsBuff"}, 1, false, true);
  c->AddState("Drink", {"IsDrink"}, 1, false, true);
  c->AddState("Get", {"IsGet"}, 1, false, true);
  c->AddState("Jump", {"Jump"}, 0.8f, false);
  c->AddState("Fall", {"!Grounded"});
  c->AddState("Run", {"Speed>0.1"});
  c->AddState("Idle");
  return c;
}

// A creature: its five flags, death first.
std::shared_ptr<AnimatorController> CreatureController() {
  auto c = std::make_shared<AnimatorController>("Creature");
  c->AddState("Death", {"isDeath"}, 2, false);
  c->AddState("Attack", {"isAttack"}, 0.5f, false, true);
  c->AddState("Kongda", {"isKongda"});
  c->AddState("Run", {"isRun"});
  c->AddState("Walk", {"isWalk"});
  c->AddState("Idle");
  return c;
}

}  // namespace

void InstallAnimation() {
  static const bool registered = [] {
    ComponentRegistry::Register<Animator>("Animator");
    AnimatorController::Register(PlayerController());
    AnimatorController::Register(CreatureController());
    return true;
  }();
  (void)registered;
  AnimationSystem::Get();
}

}  // namespace engine
