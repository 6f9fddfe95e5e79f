#pragma once
// Internal to the engine core: the Engine's bookkeeping that components,
// objects, scenes, coroutines and engine::Time reach into (invokes,
// coroutines, the run lists, the clock). Game code never includes this;
// it uses Component, GameObject and Time.
//
//   detail::EngineAccess::NoteRunListsChanged();   // Component.cpp
//   detail::EngineAccess::Clock().frameCount;       // Time.cpp
#include <string>

#include "engine/core/Engine.h"

namespace engine::detail {

struct EngineAccess {
  static Engine::Clock& Clock() { return Engine::Get().clock; }
  static void SetObjectScene(GameObject* root, Scene* scene) { Engine::Get().SetObjectScene(root, scene); }
  static void NoteComponentEnabled() { Engine::Get().NoteComponentEnabled(); }
  static void NoteRunListsChanged() { Engine::Get().NoteRunListsChanged(); }
  static void NotePhaseUnused(const Component& c, unsigned char phase) { Engine::Get().NotePhaseUnused(c, phase); }
  static void ScheduleInvoke(Component* owner, const std::string& name, float delay, float repeat) {
    Engine::Get().ScheduleInvoke(owner, name, delay, repeat);
  }
  static void CancelInvokes(Component* owner, const std::string* name) { Engine::Get().CancelInvokes(owner, name); }
  static bool HasInvoke(const Component* owner, const std::string& name) {
    return Engine::Get().HasInvoke(owner, name);
  }
  static CoroutineId StartCoroutine(Component* owner, Coroutine routine) {
    return Engine::Get().StartCoroutine(owner, std::move(routine));
  }
  static void StopCoroutine(Component* owner, CoroutineId id) { Engine::Get().StopCoroutine(owner, id); }
  static void StopCoroutines(Component* owner) { Engine::Get().StopCoroutines(owner); }
};

}  // namespace engine::detail
