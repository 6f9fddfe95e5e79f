/*
 * Times the hit reaction from its entering frame, then chooses the state that follows.
 */
#include "creature_ai/states/GotHitState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/DeadState.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void GotHitState::Init(CreatureMinds&) {}
bool GotHitState::Reason(CreatureMinds&) { return true; }

bool GotHitState::CanGetHit(const CreatureMinds& fsm) { return !dynamic_cast<const DeadState*>(fsm.currentState); }

void GotHitState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  if (IsEntering(fsm, this)) {
    enteredAt_ = now;
    // Kept from entry, so the return goes to this state even if fsm.previousState changes during
    // the wait.
    before_ = fsm.previousState;
  }
  // Entered at 10 with a duration of 1, the state does nothing more until 11.
  if (now - enteredAt_ < hitStateDuration) return;
  BaseState* next = returnToPreviousState ? before_ : changeToState;
  // The state is not left here, so the warning repeats on later calls.
  if (!next) {
    qmgame::QmLog::Warning("No state set to change into");
    return;
  }
  fsm.ChangeActiveState(next);
}

void GotHitState::StateEnded(CreatureMinds& fsm) { CooldownableState::StateEnded(fsm); }

}  // namespace CreatureMind
