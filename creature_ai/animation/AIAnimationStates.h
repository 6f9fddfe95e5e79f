#pragma once
// AIAnimationState: one animation record of a creature state (a clip or an
// animator state by name, its frames, speed, wrap mode and fades).
// AIAnimationStates: a component holding the named records of a creature;
// GetStateWithName finds one.
//
// An animation adapter (CharacterAnimator, AnimatorAnimation) on the same
// object plays the record of each state the controller changes to: the
// record named by the state's first animation name, else by its display name.
//
// Scene fields of AIAnimationStates: "animationType" (text), "states":
// [{"name", "startFrame", "endFrame", "speed", "wrapMode" (0 once, 1 loop,
// 2 ping-pong, 3 clamp), "crossFadeIn", "crossFadeOut", "transitionTime"}].
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace qmgame {
class CreatureMinds;
}

namespace CreatureMind {

class BaseState;

struct AIAnimationState {
  std::string name = "Untitled";
  int startFrame = 0;
  int endFrame = 0;
  float speed = 1;
  engine::WrapMode animationWrapMode = engine::WrapMode::Loop;
  bool crossFadeIn = false;
  bool crossFadeOut = false;
  float transitionTime = 0.2f;
};

class AIAnimationStates : public engine::Behaviour {
 public:
  std::string animationType;
  std::vector<AIAnimationState> states;
  engine::Ref<engine::GameObject> holder;

  // The record of that name; nullptr for none (the dictionary follows `states`).
  const AIAnimationState* GetStateWithName(const std::string& name);
  // The record a machine state plays: its first animation name, else its display name.
  const AIAnimationState* RecordFor(const BaseState& state);

  void ReadFields(const engine::FieldReader& fields) override;

  // Makes `play` receive the record of every state the controller on
  // `object` changes to (keeping any callback already set); false without a
  // controller or records on the object.
  static bool Follow(engine::GameObject* object, std::function<void(const AIAnimationState&)> play);

 private:
  std::map<std::string, size_t> statesDictionary;
  size_t indexedCount_ = static_cast<size_t>(-1);
};

}  // namespace CreatureMind
