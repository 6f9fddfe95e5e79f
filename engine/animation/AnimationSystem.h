#pragma once
// The animation area: advances every enabled animator on an active object
// once a frame, after Update and the coroutines.
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
 public:
  ~AnimationSystem() override;
  static AnimationSystem& Get();
  void OnAfterUpdate(float dt) override;
  int order() const override { return Order(SystemOrder::Animation); }
  void Register(Animator* a);
  void Unregister(Animator* a);

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine
