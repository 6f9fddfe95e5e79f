/*
 * Turns a creature to its target and runs it there until it is well inside stopThreshold. Init
 * copies the thresholds into the range trigger, so stopThreshold and distance have to be set
 * before it runs. Action stores the target's position in targetPosition, and Reason measures
 * against that stored value instead of asking for the target again.
 */
#include "creature_ai/states/FollowState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/triggers/DistanceRangeTrigger.h"
#include "creature_ai/triggers/QmGwActiveTrigger.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

FollowState::FollowState() : distance(static_cast<float>(qmgame::GlobalData::GetInstance().fingRwDistance)) {}

void FollowState::Init(qmgame::CreatureMinds& fsm) {
  auto range = std::make_unique<DistanceRangeTrigger>();
  range->minDistanceThreshold = stopThreshold;
  range->maxDistanceThreshold = distance;
  triggers.push_back(std::move(range));
  triggers.push_back(std::make_unique<QmGwActiveTrigger>());
  qmgame::QmLog::Info("FollowState con");
  navMeshAgent = FindAgent(fsm);
  nextCheckHasMovement = engine::Time::time() + 1;
  movementSpeed = 5;
  targetPosition = {0, 0, 0};
}

bool FollowState::Reason(qmgame::CreatureMinds& fsm) {
  return engine::math::Distance(fsm.transform()->position(), targetPosition) >= stopThreshold;
}

void FollowState::PlayAnimation(qmgame::CreatureMinds& fsm) { fsm.animatorRunFun(); }

void FollowState::Action(qmgame::CreatureMinds& fsm) {
  player = fsm.Target();
  engine::Transform* target = player.get();
  if (!target) return;
  fsm.FaceTowards(target->position());
  targetPosition = target->position();
  const float d = engine::math::Distance(fsm.transform()->position(), targetPosition);
  // The margin of 1 lets the creature run on a little inside the threshold: with 8 it stands still
  // below 7, with 1.2 below 0.2.
  if (d < stopThreshold - 1) {
    fsm.animatorIdLeFun();
    fsm.stopRun();
    return;
  }
  PlayAnimation(fsm);
  fsm.startRun();
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
    // The agent's own turning is off while MoveAgent runs and on again right after.
    agent->SetUpdateRotation(false);
    fsm.MoveAgent(targetPosition, movementSpeed, 0, nullptr);
    agent->SetUpdateRotation(true);
  }
}

void FollowState::StateEnded(qmgame::CreatureMinds&) {}

}  // namespace CreatureMind
