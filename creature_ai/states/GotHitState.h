#pragma once
// GotHitState ("Got Hit"): stays hitStateDuration s, then changes to the state
// before it (returnToPreviousState) or to changeToState; with neither it warns
// "No state set to change into". CanGetHit is false while the creature's
// current state is a DeadState.
#include "creature_ai/states/CooldownableState.h"

namespace CreatureMind {

class GotHitState : public CooldownableState {
 public:
  float hitStateDuration = 1;
  bool returnToPreviousState = false;
  BaseState* changeToState = nullptr;

  std::string DefaultDisplayName() const override { return "Got Hit"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  static bool CanGetHit(const qmgame::CreatureMinds& fsm);
  private:
  float enteredAt_ = 0;
  BaseState* before_ = nullptr;
};

}  // namespace CreatureMind
