#pragma once
// SpeedExceededTrigger ("Speed Exceeded"): holds when a tagged object within
// maxDistanceFromAI of the creature moved faster than speedThreshold (units a
// second) since the previous evaluation; with setSeekTarget that object
// becomes seekState's target.
#include <utility>
#include <vector>
#include "creature_ai/BaseTrigger.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace CreatureMind {

class SeekState;

class SpeedExceededTrigger : public BaseTrigger {
 public:
  float speedThreshold = 1;
  float maxDistanceFromAI = 10;
  bool setSeekTarget = false;
  SeekState* seekState = nullptr;

  std::string DefaultDisplayName() const override { return "Speed Exceeded"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  private:
  std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> last_;
  float lastTime_ = -1;
};

}  // namespace CreatureMind
