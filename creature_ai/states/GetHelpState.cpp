/*
 * Calls for help once, on the entering frame, then waits out stateDuration. The call acts directly
 * on the other creatures' state machines: each one that can help gets this position and is
 * switched to its HelpState.
 */
#include "creature_ai/states/GetHelpState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/HelpState.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void GetHelpState::Init(CreatureMinds&) {}
bool GetHelpState::Reason(CreatureMinds&) { return true; }

void GetHelpState::Action(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  if (IsEntering(fsm, this)) {
    enteredAt_ = now;
    const engine::Vector3 here = fsm.transform()->position();
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(helpTag)) {
      if (go == fsm.gameObject()) continue;
      const engine::Vector3 d = go->transform()->position() - here;
      // A radius of 30 compares with 900: an object 29 away (841) is called, one exactly 30 away
      // is not.
      if (glm::dot(d, d) >= helpRadius * helpRadius) continue;
      auto* other = go->GetComponent<CreatureMinds>();
      if (!other) continue;
      HelpState* help = other->GetState<HelpState>();
      if (!help || !help->CanHelp(*other)) continue;
      // Set before the switch, so the helper's state already has its goal when it becomes active.
      help->helpPoint = here;
      other->ChangeActiveState(help);
      for (engine::Component* c : go->components()) c->CallMethod("OnGetHelp");
    }
  }
  // While changeToState is null, the wait has no end of its own.
  if (now - enteredAt_ >= stateDuration && changeToState) fsm.ChangeActiveState(changeToState);
}

void GetHelpState::StateEnded(CreatureMinds& fsm) { CooldownableState::StateEnded(fsm); }

}  // namespace CreatureMind
