#pragma once
// TriggerSkeleton ("Skeleton"): the template of a new trigger; always holds.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class TriggerSkeleton : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "Skeleton"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
