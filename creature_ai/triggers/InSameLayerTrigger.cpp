/*
 * Scans the finder's objects and stops at the first whose layer equals the creature's; emptied
 * references and an empty list give no match.
 */
#include "creature_ai/triggers/InSameLayerTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool InSameLayerTrigger::Evaluate(CreatureMinds& fsm) {
  for (const auto& ref : finder().GetTransforms())
    if (engine::Transform* t = ref.get())
      if (t->gameObject() && t->gameObject()->layer() == fsm.gameObject()->layer()) return true;
  return false;
}

}  // namespace CreatureMind
