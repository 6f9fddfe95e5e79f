/*
 * Stops a creature, turns it to its target and strikes. Init turns the configured distance and
 * skill into triggers, and Action repeats the target lookup because the target can change after
 * Init. Strike is static and takes everything as arguments, so another state can use it without
 * sharing this one's fields.
 */
#include "creature_ai/states/QmAttackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/triggers/DistanceWithinTrigger.h"
#include "creature_ai/triggers/QmGwActiveTrigger.h"
#include "creature_ai/triggers/TimerTrigger.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

QmAttackState::QmAttackState() = default;

// Distance and qmSkillInfo must be set before this runs, since their values are copied into the
// triggers here. Each call appends three more triggers.
void QmAttackState::Init(qmgame::CreatureMinds& fsm) {
  triggers.reserve(triggers.size() + 3);  // room for exactly its three
  auto within = std::make_unique<DistanceWithinTrigger>();
  within->withInDistanceThreshold = distance;
  triggers.push_back(std::move(within));
  auto timer = std::make_unique<TimerTrigger>();
  // Without a skill row the timer's duration is 0.
  timer->duration = qmSkillInfo ? static_cast<float>(qmSkillInfo->skillCd) : 0.0f;
  triggers.push_back(std::move(timer));
  triggers.push_back(std::make_unique<QmGwActiveTrigger>());
  qmgame::QmLog::Info("QmAttackState Init");
  navMeshAgent = FindAgent(fsm);
  player = fsm.Target();
  targetPosition = {0, 0, 0};
}

bool QmAttackState::Reason(qmgame::CreatureMinds&) { return true; }

void QmAttackState::Action(qmgame::CreatureMinds& fsm) {
  player = fsm.Target();
  engine::Transform* target = player.get();
  // Without a target nothing happens, not even the stop.
  if (!target) return;
  fsm.stopRun();
  fsm.FaceTowards(target->position());
  fsm.animatorIdLeFun();
  Strike(fsm, attackType, qmSkillInfo.get());
}

void QmAttackState::Strike(qmgame::CreatureMinds& fsm, AttackType type, const qmgame::QmSkillInfo* skill) {
  qmgame::QmLog::Info(type == AttackType::Skill ? "attack skill" : "attack hit");
  fsm.animatorAttackFun();
  // A Skill attack with a null row still plays the animation but casts nothing.
  if (type == AttackType::Skill && skill) fsm.SkillTime(*skill);
}

void QmAttackState::StateEnded(qmgame::CreatureMinds&) {}

}  // namespace CreatureMind
