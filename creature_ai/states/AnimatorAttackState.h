#pragma once
// AnimatorAttackState: an AttackState that reads the attack animation from the
// creature's animator on animatorLayerIndex, as the state named by its first
// animation name (firstAnimation()); without an animator on the creature it
// writes a warning naming its type and never attacks by animation.
#include "creature_ai/states/AttackState.h"

namespace CreatureMind {

class AnimatorAttackState : public AttackState {
 public:
  int animatorLayerIndex = 0;

  std::string DefaultDisplayName() const override { return "Attack"; }
  protected:
  std::optional<engine::AnimatorStateInfo> AttackAnimation(qmgame::CreatureMinds& fsm) override;
  private:
  bool warned_ = false;
};

}  // namespace CreatureMind
