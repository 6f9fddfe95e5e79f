/*
 * Judges a target by how near the end of a cached navigation path comes to it.
 */
#include "creature_ai/triggers/PathReachableTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool PathReachableTrigger::Evaluate(CreatureMinds& fsm) {
  engine::Transform* target = fsm.GetClosestPlayer(finder().GetTransforms());
  if (!fsm.navMeshAgent || !target) return !invertResult;
  const engine::Vector3 goal = target->position();
  // planned_ is needed beside plannedFor_, whose initial (0, 0, 0) could equal a real goal.
  if (!planned_ || goal != plannedFor_) {
    engine::NavMesh::CalculatePath(fsm.transform()->position(), goal, engine::NavMesh::kAllAreas, path_);
    plannedFor_ = goal;
    planned_ = true;
  }
  if (path_.corners.empty()) return false;
  engine::Vector3 gap = path_.corners.back() - goal;
  // Without the height, a target raised straight above the path's end still matches: a gap of (0,
  // 1, 0) becomes 0.
  if (ignoreYPosition) gap.y = 0;
  return glm::length(gap) <= ureachableThreshold;
}

}  // namespace CreatureMind
