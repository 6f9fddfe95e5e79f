#pragma once
// InSameLayerTrigger ("In Same Layer"): holds when some tagged object is on the
// creature's layer.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class InSameLayerTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "In Same Layer"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
