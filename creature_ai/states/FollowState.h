#pragma once
// FollowState: a hurt monster runs at its target (the closest "Player"-tagged
// object) while the target is strictly farther than stopThreshold and
// strictly nearer than distance (40). Its triggers: DistanceRangeTrigger
// (stopThreshold, distance) and QmGwActiveTrigger. Chase speed 5; the
// monster's tick sets 2 while it is chilled.
//
//   auto chase = std::make_unique<FollowState>();
//   chase->stopThreshold = 1.2f;   // a melee monster
//   chase->InitState(fsm);
#include "creature_ai/BaseState.h"
#include "engine/core/Ref.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace CreatureMind {

class FollowState : public BaseState {
 public:
  FollowState();
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  float distance = 40;       // GlobalData.fingRwDistance
  float stopThreshold = 8;   // 1.2 for a melee monster
  engine::Vector3 targetPosition{0, 0, 0};
  engine::Ref<engine::Transform> player;
  float nextCheckHasMovement = 0;
  static inline float checkHasMovementFrequency = 1;
  engine::Vector3 previousPosition{0, 0, 0};
  float previousNoMovementDistance = -1;
  void PlayAnimation(qmgame::CreatureMinds& fsm) override;
  std::string DefaultDisplayName() const override { return "FollowState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
