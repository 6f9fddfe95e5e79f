// The creatures' animator controller, as the creature AI's install function
// registers it.
#include <gtest/gtest.h>

#include "creature_ai/CreatureAiModule.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace qmgame {
namespace {

// Walks the controller registered by InstallCreatureAi through its flags on a bare object with
// only an Animator. Each step sets one flag, ticks a single 0.02 s frame and compares the state's
// name, so a transition has to finish within that frame.
TEST(CreatureAnimator, FlagsPickTheStateDeathFirst) {
  engine::Engine::Reset();
  engine::Log::SetEcho(false);
  engine::InstallAnimation();
  InstallCreatureAi();
  auto* a = engine::GameObject::Create("Wolf")->AddComponent<engine::Animator>();
  a->SetController(engine::AnimatorController::Find("Creature"));
  ASSERT_TRUE(a->controller());
  struct Step {
    const char* flag;
    bool on;
    const char* state;
  };
  // Flags stay on from row to row, so each new one must win over those before it: Attack shows
  // while isWalk, isRun and isKongda are still true. The empty flag only ticks, and the last row
  // clears isAttack to show that Death holds.
  const Step steps[] = {{"", false, "Idle"},          {"isWalk", true, "Walk"},     {"isRun", true, "Run"},
                        {"isKongda", true, "Kongda"}, {"isAttack", true, "Attack"}, {"isDeath", true, "Death"},
                        {"isAttack", false, "Death"}};
  for (const Step& s : steps) {
    if (*s.flag) a->SetBool(s.flag, s.on);
    engine::Engine::Get().Tick(0.02f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo().name, s.state) << s.flag << " " << s.on;
  }
  engine::Engine::Reset();
}

}  // namespace
}  // namespace qmgame
