/*
 * Answers false at every evaluation without consulting the creature or its agent.
 */
#include "creature_ai/triggers/IsOnOffMeshLinkTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool IsOnOffMeshLinkTrigger::Evaluate(CreatureMinds&) { return false; }

}  // namespace CreatureMind
