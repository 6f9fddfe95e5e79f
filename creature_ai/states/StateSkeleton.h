#pragma once
// StateSkeleton ("Skeleton"): the template of a new state: its entry, action
// and end do nothing and its reasoning answers true.
#include "creature_ai/BaseState.h"

namespace CreatureMind {

class StateSkeleton : public BaseState {
 public:

  std::string DefaultDisplayName() const override { return "Skeleton"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
