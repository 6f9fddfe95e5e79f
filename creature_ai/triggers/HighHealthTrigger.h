#pragma once
// HighHealthTrigger ("High Health"): holds while the current hit points are
// above healthThreshold.
#include "creature_ai/triggers/HealthTrigger.h"

namespace CreatureMind {

class HighHealthTrigger : public HealthTrigger {
 public:

  std::string DefaultDisplayName() const override { return "High Health"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
