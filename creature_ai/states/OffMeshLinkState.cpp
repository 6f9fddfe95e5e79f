/*
 * Moves a creature along a ballistic arc by writing its transform directly while its navigation
 * agent is off. The entry frame of Action fixes start, start time, duration and return state;
 * later frames derive the position from elapsed time through ArcPoint, so frame rate does not bend
 * the path. Landing restores the agent before the state changes.
 */
#include "creature_ai/states/OffMeshLinkState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void OffMeshLinkState::Init(CreatureMinds&) {}
bool OffMeshLinkState::Reason(CreatureMinds&) { return true; }

engine::Vector3 OffMeshLinkState::ArcPoint(const engine::Vector3& start, const engine::Vector3& end, float progress,
                                           float seconds, float gravity) {
  const float t = progress * seconds;
  // X and z move linearly; y is then replaced by the arc. Rising 2 in 1 s under gravity 10 gives
  // v0 = 7: height 2.25 halfway, 2 at the end.
  engine::Vector3 p = start + (end - start) * progress;
  // y(t) = y0 + v0 t - g t^2 / 2 with y(T) = y1
  const float v0 = seconds > 0 ? (end.y - start.y + 0.5f * gravity * seconds * seconds) / seconds : 0;
  p.y = start.y + v0 * t - 0.5f * gravity * t * t;
  return p;
}

void OffMeshLinkState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  engine::NavMeshAgent* agent = fsm.navMeshAgent.get();
  if (IsEntering(fsm, this)) {
    start_ = fsm.transform()->position();
    before_ = fsm.previousState;
    startTime_ = now;
    engine::Vector3 across = linkEnd - start_;
    across.y = 0;
    // Both lower bounds keep the divisions finite, even with zero speed or no gap; 6 units at
    // speed 3 take 2 s.
    flight_ = std::max(0.2f, glm::length(across) / std::max(movementSpeed, 0.01f));
    if (agent) agent->SetEnabled(false);
  }
  const float gravity = -engine::Physics::gravity().y;
  jumpProgress = std::min(1.0f, (now - startTime_) / flight_);
  fsm.transform()->SetPosition(ArcPoint(start_, linkEnd, jumpProgress, flight_, gravity));
  if (jumpProgress < 1) return;
  if (agent) {
    agent->SetEnabled(true);
    agent->Warp(linkEnd);
  }
  BaseState* next = transitionState ? transitionState : before_;
  if (next && next != this) fsm.ChangeActiveState(next);
}

void OffMeshLinkState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
