#pragma once
// LowHealthTrigger ("Low Health"): holds while the current hit points are at
// most healthThreshold.
#include "creature_ai/triggers/HealthTrigger.h"

namespace CreatureMind {

class LowHealthTrigger : public HealthTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Low Health"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
