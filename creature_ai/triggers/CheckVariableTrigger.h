#pragma once
// CheckVariableTrigger: holds when the controller's user variable at varIndex
// is a number that compares with numValue by checkCondition, or a boolean
// equal to boolValue; a missing variable does not hold.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class CheckVariableTrigger : public BaseTrigger {
 public:
  enum class Comparison { LessThan = 0, GreaterThan = 1, EqualTo = 2 };
  int varIndex = 0;
  float numValue = 1;
  Comparison checkCondition = Comparison::LessThan;
  bool boolValue = true;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
