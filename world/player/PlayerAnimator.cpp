/*
 * Builds the controller "Player" in code: the parameters first, then the states from death down to
 * Idle, which has no condition, then poses for two of them. MakePlayerAnimator returns a new
 * controller on each call, and RegisterPlayerAnimator hands one to the engine.
 */
#include "world/player/PlayerAnimator.h"

namespace qmgame {

std::shared_ptr<engine::AnimatorController> MakePlayerAnimator() {
  auto c = std::make_shared<engine::AnimatorController>("Player");
  engine::AnimatorParameter grounded;
  grounded.name = "Grounded";
  // True from the start, so that Fall's "!Grounded" does not hold before a ground test has set the
  // parameter.
  grounded.defaultBool = true;
  c->AddParameter(grounded);
  for (const char* f : {"Speed", "H", "V"}) c->AddParameter({f, engine::AnimatorParameterType::Float});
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
  // Our bodies stand on the object's origin; their still poses stand in for
  // the clips: a death lays the body on its front, meditation sits it down.
  std::vector<engine::AnimatorPoseKey> fallen, seated;
  for (const char* body : {"BodyRen", "BodyLing", "BodyMo"}) {
    fallen.push_back({body, {0, 0.35f, 0}, {90, 0, 0}, {1, 1, 1}});
    // Scaling about the origin at the feet keeps the body on the ground: one 2 units tall sits 1.1
    // high and 1.3 times as wide.
    seated.push_back({body, {0, 0, 0}, {0, 0, 0}, {1.3f, 0.55f, 1.3f}});
  }
  c->SetPose("Death", std::move(fallen), 0.4f);
  c->SetPose("Dazuo", std::move(seated), 0.3f);
  return c;
}

void RegisterPlayerAnimator() { engine::AnimatorController::Register(MakePlayerAnimator()); }

}  // namespace qmgame
