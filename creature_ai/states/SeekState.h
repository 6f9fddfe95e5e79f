#pragma once
// SeekState ("Seek"): runs to seekTarget or, without one, to the closest
// tagged object; with encircleTarget to a point picked on entry at random on
// a circle of encircleRadius around it; with moveToClosestReachable to the
// last corner of the navigation path toward it. Reached (within
// distanceToTargetThreshold): seekTargetReachedState; no target:
// noSeekTargetFoundState; no movement over checkInterval s: noMovementState.
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

class SeekState : public BaseState {
 public:
  float distanceToTargetThreshold = 0.25f;
  float checkInterval = 1;
  engine::Ref<engine::Transform> seekTarget;
  bool encircleTarget = false;
  float encircleRadius = 3;
  bool moveToClosestReachable = false;
  BaseState* seekTargetReachedState = nullptr;
  BaseState* noSeekTargetFoundState = nullptr;
  BaseState* noMovementState = nullptr;

  std::string DefaultDisplayName() const override { return "Seek"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  private:
  engine::Vector3 offset_{0, 0, 0};
  engine::Vector3 lastCheckPosition_{0, 0, 0};
  float nextCheck_ = 0;
};

}  // namespace CreatureMind
