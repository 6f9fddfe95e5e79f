/*
 * Passes the records of a creature's state changes to an Animator. Awake finds the animator, Start
 * subscribes through AIAnimationStates::Follow, and OnAnimationState then compares each record
 * with the remembered one to choose between a fade and a switch.
 */
#include "creature_ai/animation/AnimatorAnimation.h"

#include "engine/core/GameObject.h"

namespace CreatureMind {

void AnimatorAnimation::Awake() {
  engine::Animator* a = gameObject()->GetComponentInChildren<engine::Animator>();
  if (!a) a = gameObject()->GetComponentInParent<engine::Animator>();
  animator = a;
}

void AnimatorAnimation::Start() {
  engine::Ref<AnimatorAnimation> self = this;
  AIAnimationStates::Follow(gameObject(), [self](const AIAnimationState& r) {
    if (AnimatorAnimation* c = self.get()) c->OnAnimationState(r);
  });
}

void AnimatorAnimation::OnAnimationState(const AIAnimationState& record) {
  engine::Animator* a = animator.get();
  if (!a) return;
  // A record with the same name does not restart the animation. For the first record prevAnim is
  // empty, so only its own crossFadeIn can ask for a fade.
  if (prevAnim && prevAnim->name == record.name) return;
  const bool fade = record.crossFadeIn || (prevAnim && prevAnim->crossFadeOut);
  if (fade)
    a->CrossFade(record.name, record.transitionTime);
  else
    a->Play(record.name);
  lastWasCrossFade = fade;
  lastFadeTime = fade ? record.transitionTime : 0;
  prevAnim = record;
}

}  // namespace CreatureMind
