#pragma once
// CurrentStateTrigger ("Current State"): holds while the controller's current
// state is checkState.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class CurrentStateTrigger : public BaseTrigger {
 public:
  BaseState* checkState = nullptr;

  std::string DefaultDisplayName() const override { return "Current State"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
