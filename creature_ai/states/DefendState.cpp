/*
 * Repeats stopRun and animatorIdLeFun on every Action call, with no separate entry step.
 */
#include "creature_ai/states/DefendState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void DefendState::Init(CreatureMinds&) {}
bool DefendState::Reason(CreatureMinds&) { return true; }
void DefendState::Action(CreatureMinds& fsm) {
  fsm.stopRun();
  fsm.animatorIdLeFun();
}
// Without this forward, startCooldownOnStateEnd would have no effect for this state.
void DefendState::StateEnded(CreatureMinds& fsm) { CooldownableState::StateEnded(fsm); }

}  // namespace CreatureMind
