#pragma once
// GetInvisibleState ("Invisible"): on entry hides every renderer of the
// creature (and its colliders with disableColliders), changes to the state
// before it (returnToPreviousState) or to goToState, and shows them again
// after duration s (through the creature's TimerManager; at once without one).
#include "creature_ai/states/CooldownableState.h"

namespace CreatureMind {

class GetInvisibleState : public CooldownableState {
 public:
  float duration = 1;
  bool disableColliders = false;
  bool returnToPreviousState = false;
  BaseState* goToState = nullptr;

  std::string DefaultDisplayName() const override { return "Invisible"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
