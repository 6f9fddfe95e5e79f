/*
 * Cycles a creature through three random points. Action builds the points and a fresh timer on
 * entry, and on later frames advances the index on arrival or timeout before it moves, so the new
 * goal takes effect in the same frame.
 */
#include "creature_ai/states/PatrolState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "creature_ai/triggers/TimerTrigger.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/QmEngineTools.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

PatrolState::PatrolState() { qmgame::QmLog::Info("patrol state con"); }

void PatrolState::Init(CreatureMinds&) {}
bool PatrolState::Reason(CreatureMinds&) { return true; }

void PatrolState::Action(CreatureMinds& fsm) {
  // The empty test also covers an Action without a detected entry, so the timer and the indexed
  // point below exist.
  if (IsEntering(fsm, this) || patrolPoints.empty()) {
    timer = std::make_unique<TimerTrigger>();
    timer->duration = 3;
    timer->HandleInit(fsm, &finder());
    const engine::Vector3 home = qmgame::QmEngineTools::CloneVector3(fsm.transform()->position());
    patrolPoints.clear();
    for (int i = 0; i < 3; ++i) {
      engine::Vector3 p = home;
      p.x += static_cast<float>(engine::Random::Range(-5, 6));
      p.z += static_cast<float>(engine::Random::Range(-5, 6));
      patrolPoints.push_back(p);
    }
    currentPoint = 0;
  }
  const engine::Vector3 goal = patrolPoints[currentPoint];
  engine::Vector3 flat = fsm.transform()->position() - goal;
  flat.y = 0;
  // Height is left out, so a point on a slope still counts as reached. Either cause restarts the
  // timer, giving each point its full 3 s.
  if (glm::length(flat) <= 1 || timer->HandleEvaluate(fsm)) {
    // Wraps around: index 2 is followed by 0.
    currentPoint = (currentPoint + 1) % patrolPoints.size();
    timer->ResetTimer();
  }
  qmgame::QmLog::Info("xun luo is action");
  fsm.animatorWalkFun();
  fsm.startRun();
  fsm.FaceTowards(patrolPoints[currentPoint]);
  fsm.MoveAgent(patrolPoints[currentPoint], movementSpeed, 0, nullptr);
}

void PatrolState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
