/*
 * Turns a creature's state changes into animation records for an adapter to play. ReadFields fills
 * the record list from scene data, and Follow hooks the controller's state-change callback. On
 * each change the hook asks RecordFor for the new state's record, which goes through the name
 * lookup in GetStateWithName, and hands a match to the adapter's function.
 */
#include "creature_ai/animation/AIAnimationStates.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"

namespace CreatureMind {

const AIAnimationState* AIAnimationStates::GetStateWithName(const std::string& name) {
  // The index is built on the first lookup, since indexedCount_ starts at a value no list size
  // equals, and again when the number of records changes. With duplicate names, emplace keeps the
  // first record. The returned pointer points into `states`, so it must not be kept across changes
  // to that list.
  if (indexedCount_ != states.size()) {
    statesDictionary.clear();
    for (size_t i = 0; i < states.size(); ++i) statesDictionary.emplace(states[i].name, i);
    indexedCount_ = states.size();
  }
  const auto it = statesDictionary.find(name);
  return it == statesDictionary.end() || it->second >= states.size() ? nullptr : &states[it->second];
}

const AIAnimationState* AIAnimationStates::RecordFor(const BaseState& state) {
  // A first animation name that has no record falls through to the display name as well.
  if (const std::string& first = state.firstAnimation(); !first.empty())
    if (const AIAnimationState* r = GetStateWithName(first)) return r;
  return GetStateWithName(state.GetDisplayName());
}

void AIAnimationStates::ReadFields(const engine::FieldReader& f) {
  f.Read("animationType", animationType);
  const nlohmann::json& j = f.json();
  // Without a "states" array the records already held stay as they are.
  if (!j.contains("states") || !j["states"].is_array()) return;
  states.clear();
  for (const auto& s : j["states"]) {
    if (!s.is_object()) continue;
    AIAnimationState r;
    // A record without a name keeps the struct's default, "Untitled".
    r.name = s.value("name", r.name);
    r.startFrame = s.value("startFrame", 0);
    r.endFrame = s.value("endFrame", 0);
    r.speed = s.value("speed", 1.0f);
    r.animationWrapMode = static_cast<engine::WrapMode>(s.value("wrapMode", 1));
    r.crossFadeIn = s.value("crossFadeIn", false);
    r.crossFadeOut = s.value("crossFadeOut", false);
    r.transitionTime = s.value("transitionTime", 0.2f);
    states.push_back(r);
  }
}

bool AIAnimationStates::Follow(engine::GameObject* object, std::function<void(const AIAnimationState&)> play) {
  if (!object) return false;
  auto* minds = object->GetComponent<qmgame::CreatureMinds>();
  auto* records = object->GetComponent<AIAnimationStates>();
  if (!minds || !records) return false;
  // The callback may outlive the component, so it holds a Ref and checks it on each call.
  engine::Ref<AIAnimationStates> held = records;
  // The earlier callback is kept and runs first. Each call to Follow adds another layer, so an
  // adapter that calls it twice gets its record played twice.
  auto before = minds->extras().onStateChanged;
  minds->extras().onStateChanged = [held, play, before](BaseState* now, BaseState* was) {
    if (before) before(now, was);
    AIAnimationStates* r = held.get();
    if (!r || !now || now == was) return;
    if (const AIAnimationState* record = r->RecordFor(*now)) play(*record);
  };
  return true;
}

}  // namespace CreatureMind
