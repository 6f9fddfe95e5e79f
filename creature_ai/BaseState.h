#pragma once
// BaseState: one entry of a creature's priority list. Each frame the
// controller enters the first state whose triggers all hold and runs its
// Action; the idle state is the fallback.
//
//   class Rest : public BaseState {
//     void Init(qmgame::CreatureMinds& fsm) override { triggers.push_back(std::make_unique<Hurt>()); }
//     void Action(qmgame::CreatureMinds& fsm) override { fsm.animatorIdLeFun(); }
//   };
//
// Rules: states are plain objects owned by the controller that built them;
// InitState runs once, when the list is built, and gives the state its
// owner (a state without an owner is never evaluated). Init is where a
// concrete state makes its triggers; InitState then initialises them.
#include <memory>
#include <string>
#include <vector>

#include "creature_ai/AIObject.h"
#include "creature_ai/BaseTrigger.h"
#include "creature_ai/StateTriggers.h"
#include "creature_ai/TaggedObjectFinder.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"

namespace engine {
class NavMeshAgent;
}

namespace qmgame {
class CreatureMinds;
}

namespace CreatureMind {

enum class ItemSpawnMode { AIPosition = 0, SpawnPoint = 1, Transform = 2 };
enum class ChangeVariableMode { ChangeTo = 0, IncreaseBy = 1, DecreaseBy = 2 };

class BaseState : public AIObject {
 public:
  struct Sound {
    std::string audioClip;
    float audioVolume = 1;
    float audioPitch = 1;
    float pitchRandomness = 0;
    bool loop = false;
  };
  struct Variable {
    ChangeVariableMode changeVariableMode = ChangeVariableMode::ChangeTo;
    int index = 0;  // into the controller's userVariables
    float value = 0;
  };

  BaseState();
  ~BaseState() override;

  // (What a frame reads comes first and fills the object's first cache line
  // behind the base's fields: the flags, the action times, the owner and the
  // trigger list. Every creature's frame walks its states, so a state's
  // choice and action touch one line; the rest follows.)
  bool isEnabled = true;
  bool isLock = false;
  bool ownsObjectFinder = false;
  bool spawnItemsOnStateEnter = false;
  float lastActionTime = 0;
  float deltaTime = 0;
  qmgame::CreatureMinds* creatureMinds = nullptr;
  StateTriggers triggers;  // (the first two inside this line)
  bool exactPosition = false;
  float movementSpeed = 3;
  TaggedObjectFinder* objectFinder = nullptr;  // in use: own (custom tags) or the controller's
  struct Extras;  // (below)

 private:
  // Held before the last number, so a derived state's first flag fills the
  // space behind it.
  std::unique_ptr<Extras> extras_;

 public:
  float rotationSpeed = 360;

  // What few states carry: a name, an own finder, the animation names,
  // sounds, items to spawn and variables to change. The built lists use none
  // of it, so it is made only when first asked for through extras(); until
  // then each reads as empty.
  struct Extras {
    // The state's name (GetStateByName; content lists name their states).
    std::string name;
    // Made only when first needed (custom tags set on it, or asked for before
    // the state is initialised): most states use the controller's.
    std::unique_ptr<TaggedObjectFinder> ownFinder;
    // The animation to play first (none when empty; an empty name is none too).
    std::vector<std::string> animationStates;
    std::vector<Sound> sounds;
    ItemSpawnMode itemSpawnMode = ItemSpawnMode::AIPosition;
    engine::Vector3 itemSpawnPoint{0, 0, 0};
    float totalAmount = 1;
    engine::Ref<engine::Transform> itemSpawnTfm;
    std::vector<std::shared_ptr<const engine::Template>> spawnableItems;
    std::vector<Variable> variables;
  };
  // The extras, made on first use (to set them).
  Extras& extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
  }
  // The extras when made; none otherwise (to read them without making them).
  const Extras* peekExtras() const { return extras_.get(); }
  // The first animation name; empty when there is none.
  const std::string& firstAnimation() const;
  // The state's name; empty when none was set.
  const std::string& name() const;
  void SetName(const std::string& text) { extras().name = text; }

  virtual bool playAnimation() const { return true; }
  virtual void Init(qmgame::CreatureMinds& fsm) = 0;
  virtual bool Reason(qmgame::CreatureMinds& fsm) = 0;
  virtual void Action(qmgame::CreatureMinds& fsm) = 0;
  virtual void StateEnded(qmgame::CreatureMinds& fsm) = 0;
  virtual bool checkLock(qmgame::CreatureMinds& /*fsm*/) { return isLock; }
  virtual std::unique_ptr<TaggedObjectFinder> CreateObjectFinder() { return std::make_unique<TaggedObjectFinder>(); }
  virtual void InitState(qmgame::CreatureMinds& fsm);
  virtual void HandleAction(qmgame::CreatureMinds& fsm);
  virtual engine::Vector3 GetNextMovement(qmgame::CreatureMinds& fsm);
  virtual void PlayAnimation(qmgame::CreatureMinds& /*fsm*/) {}
  virtual void PlaySound(qmgame::CreatureMinds& /*fsm*/) {}
  virtual void SpawnBullet(qmgame::CreatureMinds& fsm);
  virtual std::string getStateName() const { return name(); }
  virtual bool RotatesTowardTarget() const { return false; }
  virtual bool CanSwitchToState(qmgame::CreatureMinds& /*fsm*/) { return true; }

  void InitObjectFinder(qmgame::CreatureMinds& fsm);
  void ChangeVars(qmgame::CreatureMinds& fsm);
  void InitTriggers(qmgame::CreatureMinds& fsm);
  void EndState(qmgame::CreatureMinds& fsm) { StateEnded(fsm); }
  bool CheckTriggers(qmgame::CreatureMinds& fsm);
  bool CheckTriggersAll(qmgame::CreatureMinds& fsm);
  void CalculateDeltaTime();

  TaggedObjectFinder& finder() { return objectFinder ? *objectFinder : own(); }
  // The own finder, made on first use.
  TaggedObjectFinder& own() {
    Extras& x = extras();
    if (!x.ownFinder) x.ownFinder = std::make_unique<TaggedObjectFinder>();
    return *x.ownFinder;
  }

  // The first navigation agent of the owner's object or its children.
  static engine::NavMeshAgent* FindAgent(qmgame::CreatureMinds& fsm);
};

}  // namespace CreatureMind
