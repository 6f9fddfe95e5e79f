#pragma once
// AudioTrigger ("Audio Trigger"): holds when a tagged object plays a sound
// that is louder here than volumeTriggerLevel: its source's volume weighed by
// a logarithmic roll-off (full within minDistance, minDistance / distance
// beyond, silent past maxDistance). With setSeekTarget that object becomes
// seekState's target.
#include "creature_ai/BaseTrigger.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class SeekState;

class AudioTrigger : public BaseTrigger {
 public:
  float volumeTriggerLevel = 0.1f;
  float minDistance = 1;
  float maxDistance = 500;
  bool setSeekTarget = false;
  SeekState* seekState = nullptr;

  std::string DefaultDisplayName() const override { return "Audio Trigger"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  // The share of a source's volume heard at `distance`.
  float RollOff(float distance) const;
};

}  // namespace CreatureMind
