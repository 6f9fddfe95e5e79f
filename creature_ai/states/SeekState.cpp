/*
 * Runs a creature to a target that may move, recomputing the goal each frame from the target's
 * position plus an offset fixed on entry. Action tests for a missing target, then arrival, then
 * lack of movement, and each of these can hand over to another state; movement is ordered only
 * when none ends the frame.
 */
#include "creature_ai/states/SeekState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void SeekState::Init(CreatureMinds&) {}
bool SeekState::Reason(CreatureMinds&) { return true; }

void SeekState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  const engine::Vector3 here = fsm.transform()->position();
  if (IsEntering(fsm, this)) {
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    // The offset stays the same until the next entry, so the goal travels with the target: angle 0
    // and radius 3 around (10, 0, 5) give (13, 0, 5).
    offset_ = encircleTarget ? engine::Vector3(std::cos(angle), 0, std::sin(angle)) * encircleRadius : engine::Vector3(0);
    lastCheckPosition_ = here;
    nextCheck_ = now + checkInterval;
  }
  engine::Transform* target = seekTarget ? seekTarget.get() : fsm.Target();
  if (!target) {
    if (noSeekTargetFoundState) fsm.ChangeActiveState(noSeekTargetFoundState);
    return;
  }
  engine::Vector3 goal = target->position() + offset_;
  if (moveToClosestReachable) {
    engine::NavMeshPath path;
    // When no path is found the goal stays the unadjusted point.
    if (engine::NavMesh::CalculatePath(here, goal, engine::NavMesh::kAllAreas, path) && !path.corners.empty())
      goal = path.corners.back();
  }
  // Tested before the movement check, so a creature standing at its goal is not taken for stuck.
  // Without seekTargetReachedState it stays stopped and tests again next frame.
  if (engine::math::Distance(here, goal) <= distanceToTargetThreshold) {
    fsm.stopRun();
    if (seekTargetReachedState) fsm.ChangeActiveState(seekTargetReachedState);
    return;
  }
  if (now >= nextCheck_) {
    const bool stuck = engine::math::Distance(here, lastCheckPosition_) < 0.01f;
    lastCheckPosition_ = here;
    nextCheck_ = now + checkInterval;
    if (stuck && noMovementState) {
      fsm.ChangeActiveState(noMovementState);
      return;
    }
  }
  fsm.animatorRunFun();
  fsm.startRun();
  fsm.FaceTowards(goal);
  fsm.MoveAgent(goal, movementSpeed, 0, nullptr);
}

void SeekState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
