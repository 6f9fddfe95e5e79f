#pragma once
// GoBackState ("GoBackState"): a monster that strayed farther than
// GlobalData.gwGobackDistance (30) from where its list was built runs home at
// speed 10, locked in this state until it is within 2 of home; on the way it
// heals a tenth of its hit points a second for 10 s (the controller's
// goBackState, started once each time it sets off). Its end unlocks it.
// Trigger: DistanceStartTrigger (home, the threshold).
//
//   auto back = std::make_unique<GoBackState>();   // logs "GoBackState con"
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class GoBackState : public BaseState {
 public:
  engine::Vector3 startPosition{0, 0, 0};
  float returnThreshold = 30;
  float returnSpeed = 10;
  bool healsOnTheWay = true;

  std::string DefaultDisplayName() const override { return "GoBackState"; }
  GoBackState();
  bool checkLock(qmgame::CreatureMinds& fsm) override;
  void PlayAnimation(qmgame::CreatureMinds& fsm) override;
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
