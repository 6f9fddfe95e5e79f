#pragma once
// LingShouGoBackState: the deployed spirit beast runs back to the player (to
// player + (1, 1, 1), speed 10) while it is farther than 4 from the player.
// Trigger: DistancePlayerTrigger (GlobalData.lingshouGenDistance).
//
//   auto back = std::make_unique<LingShouGoBackState>();
//   back->InitState(beast);
#include "creature_ai/BaseState.h"
#include "engine/core/Ref.h"
#include "gamedata/QmSkillInfo.h"

namespace engine {
class NavMeshAgent;
class GameObject;
}  // namespace engine

namespace CreatureMind {

class LingShouGoBackState : public BaseState {
 public:
  LingShouGoBackState();
  engine::Ref<engine::NavMeshAgent> navMeshAgent;
  bool checkLock(qmgame::CreatureMinds& fsm) override;
  void PlayAnimation(qmgame::CreatureMinds& fsm) override;
  std::string DefaultDisplayName() const override { return "LingShouGoBackState"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
