#pragma once
// DistanceBeyondTrigger ("Beyond Distance"): holds when the closest tagged
// object is farther than beyondDistanceThreshold, and when there is none.
#include "creature_ai/DistanceTrigger.h"

namespace CreatureMind {

class DistanceBeyondTrigger : public DistanceTrigger {
 public:
  float beyondDistanceThreshold = 10;

  std::string DefaultDisplayName() const override { return "Beyond Distance"; }
  bool ResultForNoTaggedObjectsFound() override { return true; }
  DistanceNegotiation GetDefaultNegotiationMode() override { return DistanceNegotiation::All; }
  bool Compare(float distance) override { return distance > beyondDistanceThreshold; }
};

}  // namespace CreatureMind
