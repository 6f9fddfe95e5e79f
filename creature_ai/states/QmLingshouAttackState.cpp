/*
 * Makes the beast stop, turn and strike at the enemy stored in GlobalData. Init reads the cooldown
 * from qmSkillInfo, so the row has to be assigned first, and a missing row gives a timer of 0.
 * Action reads the shared enemy for itself and does nothing when it is gone; otherwise it passes
 * the blow to QmAttackState::Strike.
 */
#include "creature_ai/states/QmLingshouAttackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/triggers/CheckCurAiGwTrigger.h"
#include "creature_ai/triggers/TimerTrigger.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

QmLingshouAttackState::QmLingshouAttackState() = default;

void QmLingshouAttackState::Init(qmgame::CreatureMinds& fsm) {
  auto enemy = std::make_unique<CheckCurAiGwTrigger>();
  enemy->attackDistance = static_cast<float>(qmgame::GlobalData::GetInstance().linshouAttackDis);
  triggers.push_back(std::move(enemy));
  auto timer = std::make_unique<TimerTrigger>();
  timer->duration = qmSkillInfo ? static_cast<float>(qmSkillInfo->skillCd) : 0.0f;
  triggers.push_back(std::move(timer));
  qmgame::QmLog::Info("QmLingshouAttackState Init");
  navMeshAgent = FindAgent(fsm);
  targetPosition = {0, 0, 0};
}

bool QmLingshouAttackState::Reason(qmgame::CreatureMinds&) { return true; }

void QmLingshouAttackState::Action(qmgame::CreatureMinds& fsm) {
  qmgame::CreatureMinds* enemy = qmgame::GlobalData::GetInstance().curAttackCreatureMinds.get();
  if (!enemy || !enemy->transform()) return;
  fsm.stopRun();
  fsm.FaceTowards(enemy->transform()->position());
  // Idle comes before Strike so that the attack animation is the last one asked for.
  fsm.animatorIdLeFun();
  QmAttackState::Strike(fsm, attackType, qmSkillInfo.get());
}

void QmLingshouAttackState::StateEnded(qmgame::CreatureMinds&) {}

}  // namespace CreatureMind
