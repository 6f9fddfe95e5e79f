#pragma once
// ItemCountTrigger: holds when the number of objects its finder sees compares
// with itemCount by condition.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class ItemCountTrigger : public BaseTrigger {
 public:
  enum class Comparison { LessThan = 0, GreaterThan = 1, EqualTo = 2 };
  int itemCount = 1;
  Comparison condition = Comparison::LessThan;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
