#pragma once
// CooldownableState: a state that can be entered only once its cooldown has
// run out (game time). Its end restarts the cooldown (startCooldownOnStateEnd,
// the default); otherwise the cooldown starts when the list is built and
// TriggerCooldown restarts it.
//
//   struct Roar : CooldownableState { ... };   roar->cooldownTime = 5;
//
// Rules: a concrete state that overrides StateEnded calls this one's.
#include "creature_ai/BaseState.h"

namespace CreatureMind {

class CooldownableState : public BaseState {
 public:
  float cooldownTime = 0;
  bool startCooldownOnStateEnd = true;
  float cooledDownTime = 0;

  bool CanSwitchToState(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  void InitState(qmgame::CreatureMinds& fsm) override;

  void TriggerCooldown();
  bool CoolDownFinished() const;
  float GetRemainingCooldownTime() const;  // never below 0
};

}  // namespace CreatureMind
