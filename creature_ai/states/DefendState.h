#pragma once
// DefendState ("Defend"): holds the creature where it stands each frame.
// defensiveBonus and the method names are kept for receivers that want them.
#include <string>
#include "creature_ai/states/CooldownableState.h"

namespace CreatureMind {

class DefendState : public CooldownableState {
 public:
  float defensiveBonus = 0;
  std::string startDefendMethodName;
  std::string endDefendMethodName;

  std::string DefaultDisplayName() const override { return "Defend"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
