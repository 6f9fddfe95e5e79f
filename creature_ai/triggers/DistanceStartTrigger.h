#pragma once
// DistanceStartTrigger: holds (and logs "back start point ") while the
// creature is farther than distanceThreshold (GlobalData.gwGobackDistance,
// 30) from startPosition.
#include "creature_ai/BaseTrigger.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class DistanceStartTrigger : public BaseTrigger {
 public:
  float distanceThreshold = 30;
  engine::Vector3 startPosition{0, 0, 0};
  DistanceStartTrigger();
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
