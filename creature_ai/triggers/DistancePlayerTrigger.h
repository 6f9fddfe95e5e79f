#pragma once
// DistancePlayerTrigger: holds while the player character is strictly
// farther than distanceThreshold from the creature (the beast's way home).
//
//   auto t = std::make_unique<DistancePlayerTrigger>();   // threshold 4
#include "creature_ai/BaseTrigger.h"
#include "creature_ai/DistanceTrigger.h"

namespace CreatureMind {

class DistancePlayerTrigger : public BaseTrigger {
 public:
  DistancePlayerTrigger();
  float distanceThreshold = 4;
  DistanceNegotiation negotiationMode = DistanceNegotiation::Default;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
