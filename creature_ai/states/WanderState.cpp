/*
 * Keeps a creature walking between random floor points. Action gathers the reasons for a new point
 * into one flag, calls PickPoint at most once per frame, and moves only if a point is held. A
 * failed pick clears hasPoint, which makes the next frame try again.
 */
#include "creature_ai/states/WanderState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void WanderState::Init(CreatureMinds&) {}
bool WanderState::Reason(CreatureMinds&) { return true; }

bool WanderState::PickPoint(const engine::Vector3& around, engine::Vector3* point, const engine::GameObject* ignore) const {
  for (int i = 0; i < 10; ++i) {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float r = engine::Random::Range(0.0f, wanderRadius);
    engine::Vector3 p = around + engine::Vector3(std::cos(angle) * r, 0, std::sin(angle) * r);
    if (maxDistanceFromAnchor > 0) {
      engine::Vector3 fromAnchor = p - anchorPoint;
      fromAnchor.y = 0;
      // A candidate too far from the anchor uses up one of the ten tries.
      if (glm::length(fromAnchor) > maxDistanceFromAnchor) continue;
    }
    engine::RaycastHit hit;
    // The ray starts 10 above the candidate and is 30 long, so it finds floor from 10 above to 20
    // below the height of `around`. Leaving out the creature keeps its own collider from passing
    // as floor.
    if (engine::Physics::Raycast(p + engine::Vector3(0, 10, 0), {0, -1, 0}, &hit, 30, floorLayers, ignore)) {
      *point = hit.point;
      return true;
    }
  }
  return false;
}

void WanderState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  const engine::Vector3 here = fsm.transform()->position();
  bool again = IsEntering(fsm, this) || !hasPoint;
  engine::Vector3 left = wanderPoint - here;
  left.y = 0;
  if (glm::length(left) <= 1) again = true;
  if (now >= nextCheck_) {
    if (engine::math::Distance(here, lastCheckPosition_) < 0.01f) again = true;
    lastCheckPosition_ = here;
    nextCheck_ = now + 1;
  }
  // With an anchor limit, candidates are drawn around the anchor, not the creature, so one that
  // has strayed outside is led back.
  if (again) hasPoint = PickPoint(maxDistanceFromAnchor > 0 ? anchorPoint : here, &wanderPoint, fsm.gameObject());
  if (!hasPoint) return;
  fsm.animatorWalkFun();
  fsm.startRun();
  fsm.FaceTowards(wanderPoint);
  fsm.MoveAgent(wanderPoint, movementSpeed, 0, nullptr);
}

void WanderState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
