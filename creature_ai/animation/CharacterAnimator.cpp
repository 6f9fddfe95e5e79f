/*
 * Plays the records of a creature's state changes as clips of an engine::Animation. Awake looks
 * for the player, children before parents, and Start subscribes OnAnimationState through
 * AIAnimationStates::Follow. Without a player, later records are ignored.
 */
#include "creature_ai/animation/CharacterAnimator.h"

#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

void CharacterAnimator::Awake() {
  engine::Animation* a = gameObject()->GetComponentInChildren<engine::Animation>();
  if (!a) a = gameObject()->GetComponentInParent<engine::Animation>();
  anim = a;
  hasAnimationComponent = a != nullptr;
  if (!a)
    qmgame::QmLog::Warning("No animation component found for the '" + gameObject()->name() +
                           "' object or child objects");
}

void CharacterAnimator::Start() {
  // The subscription lives in the controller, so it holds a Ref and does nothing once this
  // component is gone.
  engine::Ref<CharacterAnimator> self = this;
  AIAnimationStates::Follow(gameObject(), [self](const AIAnimationState& r) {
    if (CharacterAnimator* c = self.get()) c->OnAnimationState(r);
  });
}

void CharacterAnimator::OnAnimationState(const AIAnimationState& record) {
  engine::Animation* a = anim.get();
  if (!a) return;
  engine::AnimationState* clip = a->GetState(record.name);
  // A missing clip only warns; the player is not touched, so whatever it is playing goes on.
  if (!clip) {
    qmgame::QmLog::Warning("The animation state \"" + record.name + "\" couldn't be found.");
    return;
  }
  clip->wrapMode = record.animationWrapMode;
  clip->speed = record.speed;
  a->CrossFade(record.name, record.transitionTime);
}

}  // namespace CreatureMind
