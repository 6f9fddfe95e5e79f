#pragma once
// QmLingshouAttackState: the deployed spirit beast casts one skill at the
// current enemy (GlobalData.curAttackCreatureMinds) when that enemy is within
// 10 and the skill's cooldown has run out. Triggers: CheckCurAiGwTrigger,
// TimerTrigger (skillCd).
//
//   auto attack = std::make_unique<QmLingshouAttackState>();
//   attack->qmSkillInfo = row;  attack->InitState(beast);
#include "creature_ai/BaseState.h"
#include "engine/core/Ref.h"
#include "creature_ai/states/QmAttackState.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace CreatureMind {

class QmLingshouAttackState : public BaseState {
 public:
  QmLingshouAttackState();
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  float distance = 10;
  QmAttackState::AttackType attackType = QmAttackState::AttackType::Hit;
  std::shared_ptr<const qmgame::QmSkillInfo> qmSkillInfo;
  engine::Vector3 targetPosition{0, 0, 0};
  std::string DefaultDisplayName() const override { return "QmLingshouAttackState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
