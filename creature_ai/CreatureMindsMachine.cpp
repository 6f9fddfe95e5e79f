// The per-frame choice and the state change of the creature controller.
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/IdleState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"

namespace qmgame {

using CreatureMind::BaseState;

std::unique_ptr<CreatureMind::TaggedObjectFinder> CreatureMinds::CreateObjectFinder() {
  return std::make_unique<CreatureMind::TaggedObjectFinder>();
}

void CreatureMinds::Update() {
  if (!isActive || engine::Time::timeScale() <= 0 || deathHandled_) return;
  objectFinder->CacheTransforms();
  // GetClosestPlayer measures from this cached position, so it is refreshed before the triggers
  // run.
  thisPos = transform()->position();
  if (lockState) {
    // While checkLock returns true the locked state keeps the creature and no trigger is looked
    // at. Once it returns false, the choice goes on in the same frame.
    if (lockState->checkLock(*this)) return;
    lockState = nullptr;
  }
  // List order is priority: the first state whose triggers pass ends the search, even if
  // ChangeActiveState then turns it down.
  for (BaseState* s : states) {
    if (s && s->creatureMinds && s->CheckTriggersAll(*this)) {
      ChangeActiveState(s);
      return;
    }
  }
  ChangeActiveState(idelState);
}

// Update also comes here when the same state wins again, so HandleAction runs on each accepted
// choice, not only on entry, and previousState can equal currentState.
void CreatureMinds::ChangeActiveState(BaseState* newState) {
  if (!newState) return;
  if (!newState->CanSwitchToState(*this)) {
    QmLog::Info("fsm change state no can  ");
    return;
  }
  // The previous state ends before the lock test, so a state that locks
  // itself and unlocks in its end can be left once it lets the choice go on.
  if (previousState) previousState->EndState(*this);
  if (previousState && previousState->isLock) {
    QmLog::Info("previousState.isLock  ");
    return;
  }
  previousState = currentState;
  currentState = newState;
  if (newState->isLock) lockState = newState;
  newState->HandleAction(*this);
  if (extras_ && extras_->onStateChanged) extras_->onStateChanged(newState, previousState);
}

BaseState* CreatureMinds::GetStateByName(const std::string& stateName) const {
  for (BaseState* s : states)
    if (s && s->name() == stateName) return s;
  return nullptr;
}

// Compares squared distances, which gives the same order without a square root. Null handles are
// skipped and a tie keeps the earlier entry. With no candidate the result is null and sqrDistance
// is 0, so test the pointer, not the distance.
engine::Transform* CreatureMinds::GetClosestPlayer(const std::vector<engine::Ref<engine::Transform>>& transforms,
                                                   float* sqrDistance) const {
  engine::Transform* best = nullptr;
  float bestSqr = 0;
  for (const auto& ref : transforms) {
    engine::Transform* t = ref.get();
    if (!t) continue;
    const engine::Vector3 d = t->position() - thisPos;
    const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || sqr < bestSqr) {
      best = t;
      bestSqr = sqr;
    }
  }
  if (sqrDistance) *sqrDistance = best ? bestSqr : 0;
  return best;
}

std::vector<std::string> CreatureMinds::GetVariableNames() const {
  std::vector<std::string> names;
  if (extras_)
    for (const auto& v : extras_->userVariables) names.push_back(v.name);
  return names;
}

void CreatureMinds::StartStates(CreatureMind::IdleState* idle, std::vector<BaseState*> list) {
  idelState = idle;
  // Idle fills all three, so the first change already finds a previous state.
  initialState = currentState = previousState = idle;
  states = std::move(list);
  isActive = true;
}

engine::Transform* CreatureMinds::Target() const {
  return objectFinder ? GetClosestPlayer(objectFinder->GetTransforms()) : nullptr;
}

}  // namespace qmgame
