#pragma once
// DistanceRangeTrigger: holds while the closest seen object is strictly
// between minDistanceThreshold and maxDistanceThreshold; false with nothing
// in sight.
//
//   auto t = std::make_unique<DistanceRangeTrigger>();
//   t->minDistanceThreshold = 8;  t->maxDistanceThreshold = 40;
#include "creature_ai/DistanceTrigger.h"

#include <string>

namespace CreatureMind {

class DistanceRangeTrigger : public DistanceTrigger {
 public:
  float minDistanceThreshold = 9;
  float maxDistanceThreshold = 30;
  std::string DefaultDisplayName() const override { return "DistanceRangeTrigger"; }
  bool ResultForNoTaggedObjectsFound() override { return false; }
  DistanceNegotiation GetDefaultNegotiationMode() override { return DistanceNegotiation::Any; }
  bool Compare(float d) override { return minDistanceThreshold < d && d < maxDistanceThreshold; }
};

}  // namespace CreatureMind
