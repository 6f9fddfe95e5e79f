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
  if (passes_ > 0) {
    std::replace(animators_.begin(), animators_.end(), a, static_cast<Animator*>(nullptr));
    holes_ = true;
  } else {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end());
  }
  a->system_ = nullptr;
}

void AnimationSystem::OnAfterUpdate(float dt) {
  // No Ref per animator: one that is freed unregisters (leaving a null
  // here), and one destroyed but not yet freed reads as not alive.
  ++passes_;
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i];
    if (!a || !a->IsAlive() || !a->isActiveAndEnabled()) continue;
    Engine::Guard(a, "Animator", [a, dt] { a->Advance(dt); });
  }
  if (--passes_ == 0 && holes_) {
    holes_ = false;
    std::erase(animators_, nullptr);
  }
}

}  // namespace engine
