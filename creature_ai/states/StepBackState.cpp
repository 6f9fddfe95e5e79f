/*
 * Backs a creature away to one point chosen on entry, which does not shift when the object it
 * retreats from moves. Action keeps facing that object while the agent moves, then tests arrival
 * before lack of movement, so standing at the point leads to nextState and not back to the earlier
 * state.
 */
#include "creature_ai/states/StepBackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void StepBackState::Init(CreatureMinds&) {}
bool StepBackState::Reason(CreatureMinds&) { return true; }

void StepBackState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  const engine::Vector3 here = fsm.transform()->position();
  engine::Transform* from = fsm.Target();
  if (IsEntering(fsm, this)) {
    before_ = fsm.previousState;
    // With no tagged object it retreats against its own facing. From an object at x = 0, a
    // creature at x = 2 with distance 3 gets x = 5.
    engine::Vector3 away = from ? here - from->position() : -fsm.transform()->forward();
    away.y = 0;
    stepBackPoint = here + engine::math::Normalized(away) * distance;
    lastCheckPosition_ = here;
    nextCheck_ = now + 1;
  }
  if (from) fsm.FaceTowards(from->position());
  engine::Vector3 left = stepBackPoint - here;
  left.y = 0;
  if (glm::length(left) <= stopThreshold) {
    fsm.stopRun();
    if (nextState) fsm.ChangeActiveState(nextState);
    return;
  }
  if (now >= nextCheck_) {
    const bool stuck = engine::math::Distance(here, lastCheckPosition_) < 0.01f;
    lastCheckPosition_ = here;
    nextCheck_ = now + 1;
    // Excluding this state avoids a change to itself; without an earlier state it keeps trying.
    if (stuck && before_ && before_ != this) {
      fsm.ChangeActiveState(before_);
      return;
    }
  }
  fsm.animatorWalkFun();
  fsm.startRun();
  fsm.MoveAgent(stepBackPoint, movementSpeed, 0, nullptr);
}

void StepBackState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
