/*
 * Runs the creature to helpPoint and answers whether it may be called; GetHelpState asks CanHelp
 * first, then sets helpPoint and activates this state.
 */
#include "creature_ai/states/HelpState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void HelpState::Init(CreatureMinds&) {}
bool HelpState::Reason(CreatureMinds&) { return true; }

bool HelpState::CanHelp(const CreatureMinds& fsm) const {
  if (helpCondition == HelpCondition::AlwaysHelp) return true;
  // States are matched by pointer, so the list must hold this creature's own state objects; an
  // empty list gives false.
  for (const BaseState* s : helpStates)
    if (s == fsm.currentState) return true;
  return false;
}

void HelpState::Action(CreatureMinds& fsm) {
  if (engine::math::Distance(fsm.transform()->position(), helpPoint) <= withinHelpPointDistance) {
    fsm.stopRun();
    if (helpPointReachedState) fsm.ChangeActiveState(helpPointReachedState);
    return;
  }
  fsm.animatorRunFun();
  fsm.startRun();
  fsm.FaceTowards(helpPoint);
  fsm.MoveAgent(helpPoint, movementSpeed, 0, nullptr);
}

void HelpState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
