/*
 * Hides the creature, hands the job of showing it again to a timer, and moves on to the next state
 * in the same Action call. The restore therefore does not depend on this state still being active.
 */
#include "creature_ai/states/GetInvisibleState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void GetInvisibleState::Init(CreatureMinds&) {}
bool GetInvisibleState::Reason(CreatureMinds&) { return true; }

void GetInvisibleState::Action(CreatureMinds& fsm) {
  std::vector<engine::Ref<engine::Component>> hidden;
  // Only components that are enabled now are recorded, so those already off stay off after the
  // restore.
  for (auto* r : fsm.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->enabled()) r->SetEnabled(false), hidden.emplace_back(r);
  if (disableColliders)
    for (auto* c : fsm.gameObject()->GetComponentsInChildren<engine::Collider>(true))
      if (c->enabled()) c->SetEnabled(false), hidden.emplace_back(c);
  // The list is captured by copy because the timer runs after Action has returned; a Ref that
  // yields null by then is skipped.
  auto show = [hidden] {
    for (const auto& c : hidden)
      if (engine::Component* comp = c.get()) comp->SetEnabled(true);
  };
  if (qmgame::TimerManager* timers = fsm.timerManager.get())
    timers->AddTimer(std::make_shared<qmgame::Timer>("GetInvisibleState", duration, 1, [show] { show(); }));
  else
    show();
  BaseState* next = returnToPreviousState ? fsm.previousState : goToState;
  if (next && next != this) fsm.ChangeActiveState(next);
}

void GetInvisibleState::StateEnded(CreatureMinds& fsm) { CooldownableState::StateEnded(fsm); }

}  // namespace CreatureMind
