/*
 * Narrows the animation that AttackState times its attacks by to one animator layer and, if named,
 * one animator state. An empty result makes the base class's SampleAnimation return -1, which
 * holds back attacks timed by animation but not those timed by interval.
 */
#include "creature_ai/states/AnimatorAttackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

std::optional<engine::AnimatorStateInfo> AnimatorAttackState::AttackAnimation(CreatureMinds& fsm) {
  engine::Animator* a = fsm.animator.get();
  if (!a) {
    // warned_ limits the message to once per state object, as this can be asked again on every
    // Action.
    if (!warned_) qmgame::QmLog::Warning("AnimatorAttackState: the creature has no Animator to read its attack from");
    warned_ = true;
    return std::nullopt;
  }
  engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(animatorLayerIndex);
  const std::string& wanted = firstAnimation();
  // Without a wanted name, whatever state the layer is in counts as the attack.
  if (!wanted.empty() && !info.IsName(wanted)) return std::nullopt;
  return info;
}

}  // namespace CreatureMind
