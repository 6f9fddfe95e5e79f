#pragma once
// HealthTrigger: the base of the triggers that compare the creature's current
// hit points (its combat copy) with healthThreshold; none without a record.
#include <optional>
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class HealthTrigger : public BaseTrigger {
 public:
  float healthThreshold = 50;
  protected:
  // The combat copy's current hit points; nothing before the creature has a record.
  static std::optional<float> CurrentHp(const qmgame::CreatureMinds& fsm);
};

}  // namespace CreatureMind
