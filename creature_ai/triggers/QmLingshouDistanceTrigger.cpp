/*
 * Hands the distance of each live tagged object to the subclass's Compare and stops at the first
 * one accepted; with no objects the check fails.
 */
#include "creature_ai/triggers/QmLingshouDistanceTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool QmLingshouDistanceTrigger::Evaluate(CreatureMinds& fsm) {
  for (const auto& ref : finder().GetTransforms())
    if (engine::Transform* t = ref.get())
      if (Compare(engine::math::Distance(fsm.transform()->position(), t->position()))) return true;
  return false;
}

}  // namespace CreatureMind
