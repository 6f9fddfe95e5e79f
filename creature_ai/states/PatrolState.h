#pragma once
// PatrolState ("Patrol"): walks between three patrol points picked on entry at
// random whole-number offsets (-5 to 5 on x and z) around where it stands,
// moving on to the next point when within 1 of it or when its 3 s timer runs
// out; each frame it walks (animatorWalkFun) and logs "xun luo is action".
#include <memory>
#include <vector>
#include "creature_ai/BaseState.h"
#include "creature_ai/triggers/TimerTrigger.h"

namespace CreatureMind {

class PatrolState : public BaseState {
 public:
  std::vector<engine::Vector3> patrolPoints;
  size_t currentPoint = 0;
  std::unique_ptr<TimerTrigger> timer;

  std::string DefaultDisplayName() const override { return "Patrol"; }
  PatrolState();
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
