/*
 * Passes on the input state's release of key, whatever the creature is doing.
 */
#include "creature_ai/triggers/KeyUpTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool KeyUpTrigger::Evaluate(CreatureMinds&) { return engine::Input::GetKeyUp(key); }

}  // namespace CreatureMind
