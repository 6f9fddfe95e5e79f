#pragma once
// IsAliveTrigger ("Is Alive"): holds while the creature's current hit points
// (its combat copy, which the hits lower) are above 0.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class IsAliveTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Is Alive"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
