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
  BaseTrigger();
  ~BaseTrigger() override;

  BaseState* transitionState = nullptr;
  BaseTrigger* parentTrigger = nullptr;
  std::vector<std::unique_ptr<BaseTrigger>> subTriggers;
  bool ownsObjectFinder = false;
  bool invertResult = false;
  // The trigger's own finder and the finder in use: its own when it has
  // custom tags, else the one handed down by the state (normally the
  // controller's). The own finder is made only when first needed (custom
  // tags set on it, or no finder handed down): most triggers never need one.
  std::unique_ptr<TaggedObjectFinder> ownFinder;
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

  // The finder in use (never none once initialised; before that its own).
  TaggedObjectFinder& finder() { return objectFinder ? *objectFinder : own(); }
  // The own finder, made on first use.
  TaggedObjectFinder& own() {
    if (!ownFinder) ownFinder = std::make_unique<TaggedObjectFinder>();
    return *ownFinder;
  }
};

}  // namespace CreatureMind
