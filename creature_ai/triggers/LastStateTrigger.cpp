/*
 * Compares display names, not state types or pointers; with no previous state it fails.
 */
#include "creature_ai/triggers/LastStateTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool LastStateTrigger::Evaluate(CreatureMinds& fsm) {
  return fsm.previousState && fsm.previousState->GetDisplayName() == lastStateName;
}

}  // namespace CreatureMind
