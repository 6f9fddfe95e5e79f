#pragma once
// IdleState: the fallback of every creature. It stands still: all motion
// animation flags off and the navigation agent disabled, every frame.
//
//   auto idle = std::make_unique<IdleState>();
//   idle->InitState(fsm);     // logs "idle state is init"
#include "creature_ai/BaseState.h"
#include "engine/core/Ref.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace CreatureMind {

class IdleState : public BaseState {
 public:
  IdleState();
  bool rotatesTowardTarget = false;
  engine::Ref<engine::GameObject> targetRotationObject;
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  engine::Vector3 targetPosition{0, 0, 0};
  bool RotatesTowardTarget() const override { return rotatesTowardTarget; }
  std::string DefaultDisplayName() const override { return "IdleState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
