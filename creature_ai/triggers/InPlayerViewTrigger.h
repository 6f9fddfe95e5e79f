#pragma once
// InPlayerViewTrigger ("In Player View"): holds while the creature's bounds lie
// on screen for the main camera and a ray from the camera to their centre
// meets the creature first. Without a main camera it warns "No main camera
// found, 'InPlayerViewTrigger' will not work without a main camera." and does
// not hold.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class InPlayerViewTrigger : public BaseTrigger {
 public:

  std::string DefaultDisplayName() const override { return "In Player View"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
