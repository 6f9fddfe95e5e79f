#pragma once
// NoPlayerInSightTrigger ("No Player In Sight"): does not hold at its first
// evaluation, which starts a wait of triggerAfterTime s (game time); holds
// from then on once the wait is over.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class NoPlayerInSightTrigger : public BaseTrigger {
 public:
  float triggerAfterTime = 1;

  std::string DefaultDisplayName() const override { return "No Player In Sight"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  private:
  bool waiting_ = false;
  float until_ = 0;
};

}  // namespace CreatureMind
