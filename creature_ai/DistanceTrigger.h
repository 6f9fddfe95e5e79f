#pragma once
// DistanceTrigger: the base of the triggers that compare the distance from
// the creature to the closest object its finder sees (closest measured from
// the position cached at the start of the frame; the distance compared is
// the live one). With nothing in sight the concrete trigger decides.
//
//   class Near : public DistanceTrigger {
//     bool Compare(float d) override { return d < 5; }
//     ...
//   };
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

enum class DistanceNegotiation { Default = 0, Any = 1, All = 2 };

class DistanceTrigger : public BaseTrigger {
 public:
  float distanceThreshold = 1;
  DistanceNegotiation negotiationMode = DistanceNegotiation::Default;

  virtual bool ResultForNoTaggedObjectsFound() = 0;
  virtual DistanceNegotiation GetDefaultNegotiationMode() = 0;
  virtual bool Compare(float distance) = 0;

  DistanceNegotiation GetNegotiationMode() {
    return negotiationMode == DistanceNegotiation::Default ? GetDefaultNegotiationMode() : negotiationMode;
  }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
