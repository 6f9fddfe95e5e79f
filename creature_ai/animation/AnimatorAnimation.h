#pragma once
// AnimatorAnimation: plays a creature state's animation records on the
// Animator found in its object's children or parents: for a record other
// than the last one it cross-fades to the animator state of the record's
// name over its transitionTime when the record fades in or the last one
// fades out, and otherwise switches at once; it remembers the record.
#include <optional>

#include "creature_ai/animation/AIAnimationStates.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace CreatureMind {

class AnimatorAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  std::optional<AIAnimationState> prevAnim;
  // What the last record did: a cross-fade (with its time) or a switch.
  bool lastWasCrossFade = false;
  float lastFadeTime = 0;

  void OnAnimationState(const AIAnimationState& record);
  void Awake() override;
  void Start() override;
};

}  // namespace CreatureMind
