#pragma once
// GroupTrigger ("Group"): always holds: a holder of sub-triggers (it then holds
// when one of them does).
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class GroupTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Group"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
