#pragma once
// DeadState ("Dead"): on entry stops the creature, sets its destroy time
// (now + destroyAfterTime) and, with changeTag, gives the creature's parent
// object (itself when it has none) the tag deadTag. With destroyObject set it
// destroys the creature once the destroy time has passed.
#include <string>
#include "creature_ai/BaseState.h"

namespace CreatureMind {

class DeadState : public BaseState {
 public:
  bool destroyObject = false;
  float destroyAfterTime = 0;
  bool changeTag = false;
  std::string deadTag = "Untagged";
  float destroyTime = 0;

  std::string DefaultDisplayName() const override { return "Dead"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Reason(qmgame::CreatureMinds& fsm) override;
  void Action(qmgame::CreatureMinds& fsm) override;
  void StateEnded(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
