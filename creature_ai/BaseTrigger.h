#pragma once
// BaseTrigger: one condition guarding a creature state. A state holds when
// all of its triggers hold (CheckTriggersAll); a trigger holds when its own
// Evaluate holds and, if it has sub-triggers, at least one of them does.
//
//   class Hurt : public BaseTrigger {
//     bool Evaluate(qmgame::CreatureMinds& fsm) override { return fsm.qmUseZbGwInfo->curHp < ...; }
//   };
//
// Rules: a trigger is owned by the state (or parent trigger) that made it and
// lives as long as the controller. HandleEvaluate is the only way the
// machine asks a trigger: it re-collects the finder afterwards and, when the
// trigger held, runs OnTriggered and the transition state (even when a later
// trigger of the same state then fails).
#include <memory>
#include <vector>

#include "creature_ai/AIObject.h"
#include "creature_ai/TaggedObjectFinder.h"

namespace qmgame {
class CreatureMinds;
}

namespace CreatureMind {

class BaseState;

class BaseTrigger : public AIObject {
 public:
  using TriggerList = std::vector<std::unique_ptr<BaseTrigger>>;

  BaseTrigger();
  ~BaseTrigger() override;

  // (The flags come first, filling the space behind the base's fields, and
  // the whole base takes 48 bytes: a creature holds a dozen triggers, and a
  // distance or timer trigger then fits one 64-byte cache line.)
  bool ownsObjectFinder = false;
  bool invertResult = false;
  // The finder in use: the trigger's own when it has custom tags, else the
  // one handed down by the state (normally the controller's).
  TaggedObjectFinder* objectFinder = nullptr;
  qmgame::CreatureMinds* creatureMinds = nullptr;

  virtual std::unique_ptr<TaggedObjectFinder> CreateObjectFinder() { return std::make_unique<TaggedObjectFinder>(); }
  virtual void Init(qmgame::CreatureMinds& /*fsm*/) {}
  virtual bool Evaluate(qmgame::CreatureMinds& fsm) = 0;
  // Re-collects the finder and adopts the sub-triggers.
  virtual void Awake();
  virtual bool CanInvertResult() const { return true; }
  virtual void ChangeToTransitionState(qmgame::CreatureMinds& fsm);
  virtual void OnTriggered() {}

  void HandleInit(qmgame::CreatureMinds& fsm, TaggedObjectFinder* finder);
  bool HandleEvaluate(qmgame::CreatureMinds& fsm);
  bool CheckSubTriggers(qmgame::CreatureMinds& fsm);
  void AddSubTrigger(std::unique_ptr<BaseTrigger> trigger);
  // The sub-triggers in the order added (empty for most triggers).
  const TriggerList& subTriggers() const;
  // The trigger this one is a sub-trigger of; none at the top.
  BaseTrigger* parentTrigger() const { return parts_ ? parts_->parentTrigger : nullptr; }
  // The state the machine changes to when this trigger holds (and that state
  // lets it); none for most triggers.
  BaseState* transitionState() const { return parts_ ? parts_->transitionState : nullptr; }
  void SetTransitionState(BaseState* state) {
    if (state || parts_) parts().transitionState = state;
  }

  // The finder in use (never none once initialised; before that its own).
  TaggedObjectFinder& finder() { return objectFinder ? *objectFinder : own(); }
  // The own finder, made on first use (custom tags set on it, or no finder
  // handed down): most triggers never need one.
  TaggedObjectFinder& own();

 private:
  // What few triggers have, made on first use: a transition, a parent,
  // sub-triggers and an own finder.
  struct Parts {
    BaseState* transitionState = nullptr;
    BaseTrigger* parentTrigger = nullptr;
    TriggerList subTriggers;
    std::unique_ptr<TaggedObjectFinder> ownFinder;
  };
  Parts& parts() {
    if (!parts_) parts_ = std::make_unique<Parts>();
    return *parts_;
  }
  TaggedObjectFinder* ownFinder() const { return parts_ ? parts_->ownFinder.get() : nullptr; }
  std::unique_ptr<Parts> parts_;
};

}  // namespace CreatureMind
