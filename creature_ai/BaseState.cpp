/*
 * Implements what creature states share: binding to a controller, asking triggers, timing actions
 * and applying optional effects. InitState must run first, since it sets the owner, the finder and
 * the action clock that the other methods rely on. After that the controller can ask the triggers
 * through CheckTriggersAll and run HandleAction, which times the call before passing control to
 * the derived Action. Optional data is read through extras_ without creating it, so a state that
 * has none costs no allocation.
 */
#include "creature_ai/BaseState.h"

#include <cmath>

#include "creature_ai/CreatureMinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace CreatureMind {

BaseState::BaseState() = default;

BaseState::~BaseState() = default;

// The order matters: the finder is chosen before Init so that Init can already use it, and
// InitTriggers comes last because Init is what fills the trigger list.
void BaseState::InitState(qmgame::CreatureMinds& fsm) {
  lastActionTime = engine::Time::time();
  deltaTime = 0;
  creatureMinds = &fsm;
  InitObjectFinder(fsm);
  Init(fsm);
  ChangeVars(fsm);
  InitTriggers(fsm);
}

void BaseState::InitObjectFinder(qmgame::CreatureMinds& fsm) {
  // An own finder counts only when it exists and has custom tags. Otherwise the controller's
  // finder is borrowed, not owned, so it has to outlive this state's use of it.
  if (TaggedObjectFinder* mine = extras_ ? extras_->ownFinder.get() : nullptr; mine && mine->useCustomTags) {
    ownsObjectFinder = true;
    objectFinder = mine;
    objectFinder->CacheTransforms();
  } else {
    objectFinder = fsm.objectFinder.get();
  }
}

void BaseState::InitTriggers(qmgame::CreatureMinds& fsm) {
  for (auto& t : triggers) {
    if (!t) {
      engine::Log::Error("Null subTrigger in state: " + GetDisplayName());
      continue;
    }
    t->HandleInit(fsm, &finder());
  }
}

void BaseState::HandleAction(qmgame::CreatureMinds& fsm) {
  CalculateDeltaTime();
  Action(fsm);
}

void BaseState::CalculateDeltaTime() {
  const float now = engine::Time::time();
  // This is the time since this state last acted, not the frame time: a state that acted at 2.0 s
  // and next at 5.0 s sees 3.0.
  deltaTime = now - lastActionTime;
  lastActionTime = now;
}

engine::Vector3 BaseState::GetNextMovement(qmgame::CreatureMinds& fsm) { return fsm.transform()->position(); }

bool BaseState::CheckTriggers(qmgame::CreatureMinds& fsm) {
  for (auto& t : triggers)
    if (t && t->HandleEvaluate(fsm)) return true;
  return false;
}

bool BaseState::CheckTriggersAll(qmgame::CreatureMinds& fsm) {
  // A null entry fails the whole state, while an empty list holds. Evaluation stops at the first
  // failure, so the triggers before it may already have fired their effects and those after it are
  // not asked.
  for (auto& t : triggers)
    if (!t || !t->HandleEvaluate(fsm)) return false;
  return true;
}

namespace {
const std::string& NoText() {
  // Static, so the references handed out by firstAnimation() and name() stay valid after the call.
  static const std::string none;
  return none;
}
}  // namespace

const std::string& BaseState::firstAnimation() const {
  return extras_ && !extras_->animationStates.empty() ? extras_->animationStates[0] : NoText();
}

const std::string& BaseState::name() const { return extras_ ? extras_->name : NoText(); }

void BaseState::ChangeVars(qmgame::CreatureMinds& fsm) {
  if (!extras_ || !fsm.peekExtras()) return;
  auto& userVariables = fsm.peekExtras()->userVariables;
  for (const Variable& v : extras_->variables) {
    // An index outside the controller's list is skipped, and the remaining changes still apply.
    if (v.index < 0 || v.index >= static_cast<int>(userVariables.size())) continue;
    CreatureMindVariable& var = userVariables[static_cast<size_t>(v.index)];
    switch (v.changeVariableMode) {
      case ChangeVariableMode::ChangeTo:
        // Booleans are stored as text, and only exactly 1 gives "True"; 0.5 gives "False".
        if (var.IsBoolean())
          var.value = v.value == 1 ? "True" : "False";
        else
          var.SetFloat(v.value);
        break;
      case ChangeVariableMode::IncreaseBy:
        var.SetFloat(var.GetFloat() + v.value);
        break;
      case ChangeVariableMode::DecreaseBy:
        var.SetFloat(var.GetFloat() - v.value);
        break;
    }
  }
}

void BaseState::SpawnBullet(qmgame::CreatureMinds& fsm) {
  const Extras* x = extras_.get();
  if (!x || x->spawnableItems.empty()) {
    engine::Log::Warning("No items in the item list");
    return;
  }
  const engine::Vector3 own = fsm.transform()->position();
  // The cast drops the fraction: 2.9 makes two passes, and anything from 0 up to 1 makes none. A
  // null item uses up its pass.
  for (int i = 0; i < static_cast<int>(x->totalAmount); ++i) {
    const auto& item = x->spawnableItems[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(x->spawnableItems.size())))];
    if (!item) continue;
    engine::Vector3 at = own;
    // With an exact position, the creature's own position remains the fallback for AIPosition mode
    // and for a Transform mode whose transform is gone.
    if (exactPosition) {
      if (x->itemSpawnMode == ItemSpawnMode::SpawnPoint) at = x->itemSpawnPoint;
      if (x->itemSpawnMode == ItemSpawnMode::Transform && x->itemSpawnTfm) at = x->itemSpawnTfm->position();
    } else {
      // Picks a random point within 0.5 of the creature horizontally and 2 above it: angle 0 with
      // r 0.5 gives the offset (0.5, 2, 0).
      const float angle = engine::Random::Range(0.0f, 6.2831853f);
      const float r = engine::Random::Range(0.0f, 0.5f);
      at = own + engine::Vector3(std::cos(angle) * r, 2, std::sin(angle) * r);
    }
    engine::Instantiate(*item, at, engine::Quaternion(1, 0, 0, 0));
  }
}

engine::NavMeshAgent* BaseState::FindAgent(qmgame::CreatureMinds& fsm) {
  return fsm.gameObject() ? fsm.gameObject()->GetComponentInChildren<engine::NavMeshAgent>() : nullptr;
}

}  // namespace CreatureMind
