#pragma once
// QmLingshouDistanceTrigger: the base of the spirit beast's distance checks:
// holds when some tagged object's distance from the creature satisfies
// Compare.
#include "creature_ai/BaseTrigger.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class QmLingshouDistanceTrigger : public BaseTrigger {
 public:
  float distanceThreshold = 10;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  virtual bool Compare(float distance) = 0;
};

}  // namespace CreatureMind
