#pragma once
// GetHelpState ("GetHelp"): on entry calls for help: every creature on an
// object tagged helpTag within helpRadius (squared distances compared with
// the squared radius) whose HelpState can help is sent to that state, heading
// for this creature's position, and each such object's components get the
// method call "OnGetHelp". After stateDuration s it changes to changeToState.
#include <string>
#include "creature_ai/states/CooldownableState.h"

namespace CreatureMind {

class GetHelpState : public CooldownableState {
 public:
  float helpRadius = 30;
  std::string helpTag = "Untagged";
  float stateDuration = 1;
  BaseState* changeToState = nullptr;

  std::string DefaultDisplayName() const override { return "GetHelp"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
  private:
  float enteredAt_ = 0;
};

}  // namespace CreatureMind
