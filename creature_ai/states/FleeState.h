#pragma once
// FleeState ("Flee"): runs by fleeMode: to the nearest object tagged
// fleeTargetTag, to fleeTarget, along fleeDirection, or away from the closest
// tagged object of its finder. It stops and changes to flightEndedState when
// within distanceToTargetThreshold of its goal or beyond stopFleeDistance
// (from where it started, or from what it flees). A missing fixed target
// warns "Flee To Target isn't set for FleeState".
#include <string>
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

class FleeState : public BaseState {
 public:
  enum class FleeMode { NearestTaggedObject = 0, FixedTarget = 1, Direction = 2, AwayFromNearestTaggedObject = 3 };
  FleeMode fleeMode = FleeMode::NearestTaggedObject;
  std::string fleeTargetTag = "Untagged";
  engine::Ref<engine::Transform> fleeTarget;
  engine::Vector3 fleeDirection{0, 0, 1};
  float distanceToTargetThreshold = 1;
  float stopFleeDistance = 20;
  BaseState* flightEndedState = nullptr;

  std::string DefaultDisplayName() const override { return "Flee"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  private:
  engine::Vector3 startPoint_{0, 0, 0};
  bool warned_ = false;
};

}  // namespace CreatureMind
