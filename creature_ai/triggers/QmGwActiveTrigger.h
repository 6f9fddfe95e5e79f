#pragma once
// QmGwActiveTrigger: holds while the creature is hurt (combat copy's curHp
// below its hp): an unhurt monster neither chases nor attacks.
//
//   triggers.push_back(std::make_unique<QmGwActiveTrigger>());
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class QmGwActiveTrigger : public BaseTrigger {
 public:
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
