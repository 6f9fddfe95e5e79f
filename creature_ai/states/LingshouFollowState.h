#pragma once
// LingshouFollowState ("LingshouFollowState"): the spirit beast runs at speed 3
// toward the current enemy (GlobalData.curAttackCreatureMinds), logging
// "LingshouFollowState distance is " and the distance, and stops within
// stopThreshold - 1 of it. Trigger: CheckCurAiGwTrigger.
#include "creature_ai/BaseState.h"

namespace CreatureMind {

class LingshouFollowState : public BaseState {
 public:
  float stopThreshold = 8;

  std::string DefaultDisplayName() const override { return "LingshouFollowState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
