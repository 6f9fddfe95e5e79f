/*
 * Casts one ray per target from the creature's sight position and stops at the first target whose
 * ray meets something foreign.
 */
#include "creature_ai/triggers/IsObstructedFromPlayers.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool IsObstructedFromPlayers::Evaluate(CreatureMinds& fsm) {
  const engine::Vector3 eye = fsm.GetSightPosition();
  for (const auto& ref : finder().GetTransforms()) {
    engine::Transform* target = ref.get();
    if (!target) continue;
    const float d = std::min(engine::math::Distance(eye, target->position()), maximumCheckDistance);
    engine::RaycastHit hit;
    // Meeting nothing counts as unobstructed, also beyond the limit: for a target at 150 with a
    // maximum of 100, only the first 100 units are tested.
    if (!engine::Physics::Raycast(eye, target->position() - eye, &hit, d, fsm.raycastLayers, fsm.gameObject())) continue;
    bool isTarget = false;
    // A hit on a child of the target counts as the target itself.
    for (engine::Transform* t = hit.transform(); t; t = t->parent()) isTarget = isTarget || t == target;
    if (!isTarget) return true;
  }
  return false;
}

}  // namespace CreatureMind
