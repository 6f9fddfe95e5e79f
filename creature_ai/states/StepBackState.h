#pragma once
// StepBackState ("StepBackState"): on entry faces the closest tagged object
// and picks the point `distance` further from it on the horizontal line
// through itself; it backs off there facing the object and, within
// stopThreshold, changes to nextState; when it has not moved for 1 s it
// goes back to the state before it.
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class StepBackState : public BaseState {
 public:
  float distance = 3;
  float stopThreshold = 0.1f;
  BaseState* nextState = nullptr;
  engine::Vector3 stepBackPoint{0, 0, 0};

  std::string DefaultDisplayName() const override { return "StepBackState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  private:
  engine::Vector3 lastCheckPosition_{0, 0, 0};
  float nextCheck_ = 0;
  BaseState* before_ = nullptr;
};

}  // namespace CreatureMind
