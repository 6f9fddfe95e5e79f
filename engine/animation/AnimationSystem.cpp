/*
 * Keeps a list of raw Animator pointers, which animators join and leave by themselves, and
 * advances the active ones each frame.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace engine {

AnimationSystem::~AnimationSystem() {
  // Animators that outlive the system would otherwise unregister from a destroyed object.
  for (Animator* a : animators_) a->system_ = nullptr;
}

AnimationSystem& AnimationSystem::Get() { return Engine::Get().GetOrAddSystem<AnimationSystem>(); }

void AnimationSystem::Register(Animator* a) {
  if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
  a->system_ = this;
}

void AnimationSystem::Unregister(Animator* a) {
  animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end());
  a->system_ = nullptr;
}

void AnimationSystem::OnAfterUpdate(float dt) {
  // Advance can run callbacks that destroy or register animators, so the loop walks a copy made of
  // handles that turn empty on destruction.
  std::vector<Ref<Animator>> list(animators_.begin(), animators_.end());
  for (auto& r : list) {
    Animator* a = r.get();
    if (!a || !a->isActiveAndEnabled()) continue;
    Engine::Guard(a, "Animator", [a, dt] { a->Advance(dt); });
  }
}

}  // namespace engine
