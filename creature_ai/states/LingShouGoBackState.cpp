/*
 * Sends the beast running to a point beside the player on each Action, as long as there is a
 * player. Init adds the distance trigger that says when this is due, since Reason itself accepts
 * without a test. Both StateEnded and checkLock clear isLock, and checkLock answers false.
 */
#include "creature_ai/states/LingShouGoBackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/triggers/DistancePlayerTrigger.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

LingShouGoBackState::LingShouGoBackState() { qmgame::QmLog::Info("LingShouGoBackState con"); }

void LingShouGoBackState::Init(qmgame::CreatureMinds& fsm) {
  qmgame::QmLog::Info("LingShouGoBackState InitState");
  navMeshAgent = FindAgent(fsm);
  auto far = std::make_unique<DistancePlayerTrigger>();
  far->distanceThreshold = static_cast<float>(qmgame::GlobalData::GetInstance().lingshouGenDistance);
  triggers.push_back(std::move(far));
}

bool LingShouGoBackState::Reason(qmgame::CreatureMinds&) { return true; }

void LingShouGoBackState::PlayAnimation(qmgame::CreatureMinds& fsm) { fsm.animatorRunFun(); }

void LingShouGoBackState::Action(qmgame::CreatureMinds& fsm) {
  engine::Transform* player = fsm.PlayerTransform();
  if (!player) return;
  const engine::Vector3 p = player->position();
  movementSpeed = 10;
  PlayAnimation(fsm);
  fsm.startRun();
  // With the player at (5, 0, 5) the beast faces (6, 0, 6), at the player's own height, while the
  // move below goes to (6, 1, 6).
  fsm.FaceTowards({p.x + 1, p.y, p.z + 1});
  if (engine::NavMeshAgent* agent = navMeshAgent.get()) {
    agent->SetUpdateRotation(false);
    fsm.MoveAgent(engine::Vector3(p.x + 1, p.y + 1, p.z + 1), 10, 0, nullptr);
    agent->SetUpdateRotation(true);
  }
}

void LingShouGoBackState::StateEnded(qmgame::CreatureMinds&) { isLock = false; }

bool LingShouGoBackState::checkLock(qmgame::CreatureMinds&) {
  isLock = false;
  return false;
}

}  // namespace CreatureMind
