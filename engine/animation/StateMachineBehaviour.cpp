/*
 * Maps names to factories so that behaviours can be created from text; each Create call runs the
 * factory again.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
std::mutex g_mutex;
std::map<std::string, StateMachineBehaviourRegistry::Factory>& Factories() {
  static std::map<std::string, StateMachineBehaviourRegistry::Factory> f;
  return f;
}
}  // namespace

void StateMachineBehaviourRegistry::Add(const std::string& name, Factory f) {
  std::lock_guard lock(g_mutex);
  Factories()[name] = std::move(f);
}

std::shared_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(const std::string& name) {
  Factory f;
  {
    std::lock_guard lock(g_mutex);
    auto it = Factories().find(name);
    if (it == Factories().end()) return nullptr;
    // The factory is copied and run after the lock is released, so it may call Add or Create
    // itself without deadlocking.
    f = it->second;
  }
  return f();
}

}  // namespace engine
