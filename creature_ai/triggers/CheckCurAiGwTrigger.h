#pragma once
// CheckCurAiGwTrigger: holds while there is a current enemy
// (GlobalData.curAttackCreatureMinds) strictly within 10 of the creature.
// attackDistance is kept but not read.
//
//   triggers.push_back(std::make_unique<CheckCurAiGwTrigger>());
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class CheckCurAiGwTrigger : public BaseTrigger {
 public:
  float attackDistance = 10;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
