#pragma once
// HelpState ("Help"): runs to helpPoint (set by the GetHelpState that called
// for help) and, within withinHelpPointDistance of it, changes to
// helpPointReachedState. CanHelp: always, or (WhenInSpecificStates) only while
// the creature's current state is one of helpStates.
#include <vector>
#include "creature_ai/BaseState.h"
#include "engine/core/Math.h"

namespace CreatureMind {

class HelpState : public BaseState {
 public:
  enum class HelpCondition { AlwaysHelp = 0, WhenInSpecificStates = 1 };
  float withinHelpPointDistance = 1;
  HelpCondition helpCondition = HelpCondition::AlwaysHelp;
  std::vector<BaseState*> helpStates;
  engine::Vector3 helpPoint{0, 0, 0};
  BaseState* helpPointReachedState = nullptr;

  std::string DefaultDisplayName() const override { return "Help"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  bool CanHelp(const qmgame::CreatureMinds& fsm) const;
};

}  // namespace CreatureMind
