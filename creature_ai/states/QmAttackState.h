#pragma once
// QmAttackState: a hurt monster within 10 of its target casts one skill each
// time the skill's cooldown has run out. Triggers: DistanceWithinTrigger
// (distance), TimerTrigger (the skill's skillCd), QmGwActiveTrigger.
//
//   auto attack = std::make_unique<QmAttackState>();
//   attack->attackType = QmAttackState::AttackType::Skill;
//   attack->qmSkillInfo = QmSkillInfoArray::GetInstance().getSkillInfo("火球术");
#include "creature_ai/BaseState.h"
#include "engine/core/Ref.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace CreatureMind {

class QmAttackState : public BaseState {
 public:
  QmAttackState();
  enum class AttackType { Hit = 0, Skill = 1 };
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  float distance = 10;
  AttackType attackType = AttackType::Hit;
  std::shared_ptr<const qmgame::QmSkillInfo> qmSkillInfo;  // the skill-table row
  engine::Vector3 targetPosition{0, 0, 0};
  engine::Ref<engine::Transform> player;

  // The attack itself, after the creature has stopped and turned: the attack
  // animation and, for a skill, its cast (shared by the beast's attack).
  static void Strike(qmgame::CreatureMinds& fsm, AttackType type, const qmgame::QmSkillInfo* skill);
  std::string DefaultDisplayName() const override { return "QmAttackState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
