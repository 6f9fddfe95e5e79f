#pragma once
// DistanceWithinTrigger: holds while the closest seen object is strictly
// nearer than withInDistanceThreshold; false with nothing in sight.
//
//   auto t = std::make_unique<DistanceWithinTrigger>();
//   t->withInDistanceThreshold = 10;
#include "creature_ai/DistanceTrigger.h"

#include <string>

namespace CreatureMind {

class DistanceWithinTrigger : public DistanceTrigger {
 public:
  float withInDistanceThreshold = 10;
  std::string DefaultDisplayName() const override { return "Within Distance"; }
  bool ResultForNoTaggedObjectsFound() override { return false; }
  DistanceNegotiation GetDefaultNegotiationMode() override { return DistanceNegotiation::Any; }
  bool Compare(float d) override { return d < withInDistanceThreshold; }
};

}  // namespace CreatureMind
