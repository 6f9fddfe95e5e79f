/*
 * Runs the trigger tree: HandleInit passes a finder down from parent to sub-triggers, and
 * HandleEvaluate later walks the same tree to decide whether the condition holds. Rarely used data
 * sits in parts_, which the read paths leave unallocated.
 */
#include "creature_ai/BaseTrigger.h"

#include "creature_ai/BaseState.h"
#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

BaseTrigger::BaseTrigger() = default;

BaseTrigger::~BaseTrigger() = default;

const BaseTrigger::TriggerList& BaseTrigger::subTriggers() const {
  static const TriggerList none;
  return parts_ ? parts_->subTriggers : none;
}

TaggedObjectFinder& BaseTrigger::own() {
  Parts& p = parts();
  if (!p.ownFinder) p.ownFinder = std::make_unique<TaggedObjectFinder>();
  return *p.ownFinder;
}

void BaseTrigger::Awake() {
  finder().CacheTransforms();
  for (auto& t : subTriggers())
    if (t) t->parts().parentTrigger = this;
}

void BaseTrigger::ChangeToTransitionState(qmgame::CreatureMinds& fsm) {
  if (BaseState* next = transitionState(); next && next->CanSwitchToState(fsm)) fsm.ChangeActiveState(next);
}

void BaseTrigger::HandleInit(qmgame::CreatureMinds& fsm, TaggedObjectFinder* finderIn) {
  if (TaggedObjectFinder* mine = ownFinder(); mine && mine->useCustomTags) {
    ownsObjectFinder = true;
    objectFinder = mine;
  } else {
    objectFinder = finderIn ? finderIn : &own();
  }
  creatureMinds = &fsm;
  finder().CacheTransforms();
  // Init runs before the loop, so sub-triggers it adds are initialised too, with the finder this
  // trigger ended up using.
  Init(fsm);
  for (auto& t : subTriggers())
    if (t) t->HandleInit(fsm, &finder());
}

bool BaseTrigger::HandleEvaluate(qmgame::CreatureMinds& fsm) {
  bool result = false;
  // Sub-triggers are asked only once the trigger's own condition holds, and a disabled controller
  // makes the result false without asking either. Because they go through HandleEvaluate as well,
  // a sub-trigger's transition happens before its parent's.
  if (fsm.enabled()) result = Evaluate(fsm) && CheckSubTriggers(fsm);
  finder().CacheTransforms();
  if (result) {
    OnTriggered();
    ChangeToTransitionState(fsm);
  }
  return result;
}

bool BaseTrigger::CheckSubTriggers(qmgame::CreatureMinds& fsm) {
  if (subTriggers().empty()) return true;
  // The first sub-trigger that holds ends the search, so later ones neither run nor fire.
  for (auto& t : subTriggers())
    if (t && t->HandleEvaluate(fsm)) return true;
  return false;
}

void BaseTrigger::AddSubTrigger(std::unique_ptr<BaseTrigger> trigger) {
  if (!trigger) return;
  // The parent link is set before the move, which leaves the pointer empty.
  trigger->parts().parentTrigger = this;
  parts().subTriggers.push_back(std::move(trigger));
}

}  // namespace CreatureMind
