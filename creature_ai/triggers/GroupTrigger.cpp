/*
 * Meets its own condition at every check, without looking at the creature.
 */
#include "creature_ai/triggers/GroupTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool GroupTrigger::Evaluate(CreatureMinds&) { return true; }

}  // namespace CreatureMind
