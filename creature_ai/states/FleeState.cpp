/*
 * Works out a goal point from fleeMode on each Action call, then either ends the flight or moves
 * the agent toward that goal. Entry records startPoint_, which anchors both the Direction goal and
 * the distance limit of the first three modes. When there is nothing to flee to or from, Action
 * returns before any movement call.
 */
#include "creature_ai/states/FleeState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void FleeState::Init(CreatureMinds&) {}
bool FleeState::Reason(CreatureMinds&) { return true; }

void FleeState::Action(CreatureMinds& fsm) {
  const engine::Vector3 here = fsm.transform()->position();
  if (IsEntering(fsm, this)) startPoint_ = here;
  engine::Vector3 goal = here;
  // Stays -1 in the other modes; a distance is never negative, so the sign tells which limit
  // applies below.
  float fromFled = -1;  // distance from what it flees, in the away mode
  switch (fleeMode) {
    case FleeMode::NearestTaggedObject: {
      engine::Transform* best = nullptr;
      float bestD = 0;
      for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(fleeTargetTag)) {
        if (go == fsm.gameObject()) continue;
        const float d = engine::math::Distance(go->transform()->position(), here);
        if (!best || d < bestD) best = go->transform(), bestD = d;
      }
      if (!best) return;
      goal = best->position();
      break;
    }
    case FleeMode::FixedTarget:
      if (!fleeTarget) {
        if (!warned_) qmgame::QmLog::Warning("Flee To Target isn't set for FleeState");
        warned_ = true;
        return;
      }
      goal = fleeTarget->position();
      break;
    // The goal stays put during the flight: from (0, 0, 0) along (0, 0, 1) with 20 it is (0, 0,
    // 20), reached at z = 19 when the threshold is 1.
    case FleeMode::Direction: goal = startPoint_ + engine::math::Normalized(fleeDirection) * stopFleeDistance; break;
    case FleeMode::AwayFromNearestTaggedObject: {
      engine::Transform* from = fsm.Target();
      if (!from) return;
      engine::Vector3 away = here - from->position();
      away.y = 0;
      // Recomputed from the current position, this goal keeps moving ahead of the creature, so the
      // flight normally ends through fromFled.
      goal = here + engine::math::Normalized(away) * stopFleeDistance;
      fromFled = engine::math::Distance(here, from->position());
      break;
    }
  }
  const bool reached = engine::math::Distance(here, goal) <= distanceToTargetThreshold;
  const bool farEnough = fromFled >= 0 ? fromFled > stopFleeDistance
                                       : engine::math::Distance(here, startPoint_) > stopFleeDistance;
  if (reached || farEnough) {
    fsm.stopRun();
    fsm.animatorIdLeFun();
    if (flightEndedState) fsm.ChangeActiveState(flightEndedState);
    return;
  }
  fsm.animatorRunFun();
  fsm.startRun();
  fsm.FaceTowards(goal);
  fsm.MoveAgent(goal, movementSpeed, 0, nullptr);
}

void FleeState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
