/*
 * Reason answers true and ignores the controller, so a state built from this needs code in Action
 * before it does anything.
 */
#include "creature_ai/states/StateSkeleton.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void StateSkeleton::Init(CreatureMinds&) {}
bool StateSkeleton::Reason(CreatureMinds&) { return true; }
void StateSkeleton::Action(CreatureMinds&) {}
void StateSkeleton::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
