/*
 * Compares state pointers, so a null checkState never holds, even without a current state.
 */
#include "creature_ai/triggers/CurrentStateTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool CurrentStateTrigger::Evaluate(CreatureMinds& fsm) { return checkState && fsm.currentState == checkState; }

}  // namespace CreatureMind
