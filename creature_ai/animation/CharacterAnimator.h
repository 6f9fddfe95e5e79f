#pragma once
// CharacterAnimator: plays a creature state's animation records on the simple
// clip player (engine::Animation) found in its object's children or parents,
// cross-fading to each new record's clip with the record's wrap mode and speed.
//
// Rules: without a clip player it warns "No animation component found for
// the '<object>' object or child objects"; a record whose clip is missing
// warns "The animation state \"<name>\" couldn't be found.".
#include "creature_ai/animation/AIAnimationStates.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace CreatureMind {

class CharacterAnimator : public engine::Behaviour {
 public:
  engine::Ref<engine::Animation> anim;
  bool hasAnimationComponent = false;

  void OnAnimationState(const AIAnimationState& record);
  void Awake() override;
  void Start() override;
};

}  // namespace CreatureMind
