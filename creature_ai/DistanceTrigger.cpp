/*
 * Finds the closest object known to the finder and lets the concrete trigger judge its distance,
 * or the lack of any object.
 */
#include "creature_ai/DistanceTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Math.h"

namespace CreatureMind {

bool DistanceTrigger::Evaluate(qmgame::CreatureMinds& fsm) {
  engine::Transform* closest = fsm.GetClosestPlayer(finder().GetTransforms());
  if (!closest) return ResultForNoTaggedObjectsFound();
  return Compare(engine::math::Distance(fsm.transform()->position(), closest->position()));
}

}  // namespace CreatureMind
