#pragma once
// The animation area: advances every enabled animator on an active object
// once a frame, after Update and the coroutines, in the order they were
// first enabled. Animators enabled during the pass wait for the next frame;
// one ended during the pass is not advanced.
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
  // In order of registration; during a pass an unregistered animator leaves
  // a null behind (the pass walks by index), swept when the pass ends.
  std::vector<Animator*> animators_;
  int passes_ = 0;  // passes under way
  bool holes_ = false;
};

}  // namespace engine
