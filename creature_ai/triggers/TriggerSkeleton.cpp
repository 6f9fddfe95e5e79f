/*
 * Accepts at every evaluation and ignores the creature passed in.
 */
#include "creature_ai/triggers/TriggerSkeleton.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool TriggerSkeleton::Evaluate(CreatureMinds&) { return true; }

}  // namespace CreatureMind
