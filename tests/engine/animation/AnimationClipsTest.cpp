// The simple clip player: playing, cross-fading and wrapping clips by name.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using engine::Animation;
using engine::WrapMode;

TEST(AnimationClips, CrossFadeMovesTheWeightsOverTheFade) {
  engine::Engine::Reset();
  auto* anim = engine::GameObject::Create("Body")->AddComponent<Animation>();
  anim->AddClip("Stand", 1);
  anim->AddClip("Run", 0.5f);
  EXPECT_FALSE(anim->Play("Fly"));
  EXPECT_FALSE(anim->CrossFade("Fly", 0.2f));
  ASSERT_TRUE(anim->Play("Stand"));
  EXPECT_TRUE(anim->IsPlaying("Stand"));
  ASSERT_TRUE(anim->CrossFade("Run", 0.4f));
  struct Step {
    float dt, run, stand;
  };
  // a linear blend: each step takes its share of what is left of the fade
  for (const Step& s : {Step{0.1f, 0.25f, 0.75f}, Step{0.1f, 0.5f, 0.5f}, Step{0.2f, 1, 0}}) {
    anim->Sample(s.dt);
    EXPECT_NEAR(anim->GetState("Run")->weight, s.run, 1e-5f);
    EXPECT_NEAR(anim->GetState("Stand")->weight, s.stand, 1e-5f);
  }
  EXPECT_FALSE(anim->IsPlaying("Stand"));
  EXPECT_EQ(anim->current(), "Run");
  engine::Engine::Reset();
}

TEST(AnimationClips, WrapModesAndSpeed) {
  engine::Engine::Reset();
  auto* anim = engine::GameObject::Create("Body")->AddComponent<Animation>();
  anim->AddClip("Hit", 0.5f);
  anim->AddClip("Walk", 1);
  anim->GetState("Hit")->wrapMode = WrapMode::Once;
  anim->GetState("Walk")->speed = 2;
  anim->Play("Hit");
  anim->Sample(0.6f);
  EXPECT_FLOAT_EQ(anim->GetState("Hit")->time, 0.5f);
  EXPECT_FALSE(anim->IsPlaying("Hit"));  // a clip played once stops at its end
  anim->Play("Walk");
  anim->Sample(0.75f);
  EXPECT_FLOAT_EQ(anim->GetState("Walk")->time, 1.5f);  // looping, at twice the speed
  EXPECT_TRUE(anim->IsPlaying("Walk"));
  engine::Engine::Reset();
}

}  // namespace
