#pragma once
// GoToRandomStateTrigger ("Go To Random State"): always holds; its transition
// goes to one of states picked at random by weights (a missing weight counts
// 1), warning "The 'Go To Random State Trigger' requires at least 1 possible
// state!" when there is none.
#include <vector>
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class GoToRandomStateTrigger : public BaseTrigger {
 public:
  std::vector<BaseState*> states;
  std::vector<float> weights;

  std::string DefaultDisplayName() const override { return "Go To Random State"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  void ChangeToTransitionState(qmgame::CreatureMinds& fsm) override;
  // The state a draw `roll` in [0, 1] picks; none without states.
  BaseState* Pick(float roll) const;
};

}  // namespace CreatureMind
