/*
 * Compares the combat record's hit points with 0; without a record the check fails.
 */
#include "creature_ai/triggers/IsAliveTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool IsAliveTrigger::Evaluate(CreatureMinds& fsm) { return fsm.qmUseZbGwInfo && fsm.qmUseZbGwInfo->curHp > 0; }

}  // namespace CreatureMind
