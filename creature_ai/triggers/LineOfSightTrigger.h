#pragma once
// LineOfSightTrigger ("Line Of Sight"): always holds.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class LineOfSightTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Line Of Sight"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
