/*
 * Reports true at every evaluation and casts no ray itself.
 */
#include "creature_ai/triggers/LineOfSightTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool LineOfSightTrigger::Evaluate(CreatureMinds&) { return true; }

}  // namespace CreatureMind
