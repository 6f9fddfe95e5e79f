/*
 * Gates entry on a single game-time stamp, cooledDownTime: TriggerCooldown pushes it cooldownTime
 * ahead, and CanSwitchToState compares it with the clock.
 */
#include "creature_ai/states/CooldownableState.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace CreatureMind {

bool CooldownableState::CanSwitchToState(qmgame::CreatureMinds&) { return CoolDownFinished(); }

void CooldownableState::StateEnded(qmgame::CreatureMinds&) {
  if (startCooldownOnStateEnd) TriggerCooldown();
}

void CooldownableState::InitState(qmgame::CreatureMinds& fsm) {
  BaseState::InitState(fsm);
  if (!startCooldownOnStateEnd) TriggerCooldown();
}

void CooldownableState::TriggerCooldown() { cooledDownTime = engine::Time::time() + cooldownTime; }

// The comparison is strict: with cooldownTime 5 triggered at 10, entry is still refused at exactly
// 15.
bool CooldownableState::CoolDownFinished() const { return cooledDownTime < engine::Time::time(); }

float CooldownableState::GetRemainingCooldownTime() const {
  return std::max(0.0f, cooledDownTime - engine::Time::time());
}

}  // namespace CreatureMind
