// The player's animator controller, as the world's install function registers it.
#include <gtest/gtest.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/WorldModule.h"

namespace qmgame {
namespace {

using engine::Animator;

// Steps a bare animator in 0.02 s ticks and reads the name of its current state as parameters
// change. SetUp installs the animation module and the world before it looks the controller up by
// name, because the lookup finds only what has been registered. The engine is reset on both sides
// of each test.
class PlayerAnimator : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::InstallAnimation();
    InstallWorld();
    animator = engine::GameObject::Create("Player")->AddComponent<Animator>();
    animator->SetController(engine::AnimatorController::Find("Player"));
  }
  void TearDown() override { engine::Engine::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(0.02f);
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
  Animator* animator = nullptr;
};

TEST_F(PlayerAnimator, ActionsOutrankMovementAndDeathOutranksAll) {
  ASSERT_TRUE(animator->controller());
  Frames(1);
  EXPECT_EQ(State(), "Idle");
  animator->SetFloat("Speed", 1);
  Frames(1);
  EXPECT_EQ(State(), "Run");
  animator->SetBool("Grounded", false);
  Frames(1);
  EXPECT_EQ(State(), "Fall");
  animator->SetBool("IsInWater", true);
  Frames(1);
  EXPECT_EQ(State(), "Swim");
  // Parameters keep their values until changed. Speed is still 1 here, so SkillBall has to win
  // over Run, and later Death has to win over a skill flag that is still set.
  animator->SetBool("IsInWater", false);
  animator->SetBool("Grounded", true);
  animator->SetBool("IsSkillBall", true);
  Frames(1);
  EXPECT_EQ(State(), "SkillBall");
  animator->SetBool("IsDead", true);
  Frames(1);
  EXPECT_EQ(State(), "Death");
}

TEST_F(PlayerAnimator, TheAttackPlaysOutAfterItsFlagIsCleared) {
  Frames(1);
  animator->SetBool("IsAttack", true);
  Frames(1);
  EXPECT_EQ(State(), "Attack");
  animator->SetBool("IsAttack", false);
  // With the tick before, 46 ticks make 0.92 s; ten more reach 1.12 s, past the end of the attack.
  Frames(45);  // under its 1 s length
  EXPECT_EQ(State(), "Attack");
  Frames(10);
  EXPECT_EQ(State(), "Idle");
}

}  // namespace
}  // namespace qmgame
