/*
 * Asks the engine's input state directly, so the creature plays no part in the result.
 */
#include "creature_ai/triggers/KeyDownTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool KeyDownTrigger::Evaluate(CreatureMinds&) { return engine::Input::GetKeyDown(key); }

}  // namespace CreatureMind
