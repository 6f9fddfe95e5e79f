#pragma once
// LastStateTrigger ("LastStateTrigger"): holds when the display name of the
// state before the current one is lastStateName ("IdleState").
#include <string>
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class LastStateTrigger : public BaseTrigger {
 public:
  std::string lastStateName = "IdleState";

  std::string DefaultDisplayName() const override { return "LastStateTrigger"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
