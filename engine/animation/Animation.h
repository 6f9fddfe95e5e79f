#pragma once
// Animation: the simple clip player of an object (apart from the Animator's
// state machine): named clips, each with its wrap mode, speed, time and
// weight, one of them playing; CrossFade blends to another clip over a time,
// the weights moving as the component updates.
//
//   anim->AddClip("Run", 0.8f);
//   anim->CrossFade("Run", 0.2f);      // "Run" weighs 1 after 0.2 s
//
// Scene fields: "clips": [{"name": "Run", "length": 0.8}], "playAutomatically" (true: the first clip plays).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class WrapMode { Once = 0, Loop = 1, PingPong = 2, ClampForever = 3 };

struct AnimationState {
  std::string name;
  float length = 1;  // seconds of the clip at speed 1
  float speed = 1;
  WrapMode wrapMode = WrapMode::Loop;
  float time = 0;
  float weight = 0;
  bool enabled = false;
};

class Animation : public Component {
 public:
  Animation() = default;
  Animation(const Animation&) = default;

  void AddClip(const std::string& name, float length = 1);
  // The clip of that name; nullptr when there is none.
  AnimationState* GetState(const std::string& name);
  bool HasClip(const std::string& name) const;
  const std::vector<AnimationState>& states() const { return states_; }

  // Starts the clip at once (weight 1, the others 0); false when unknown.
  bool Play(const std::string& name);
  // Blends to the clip over `fadeLength` seconds; false when unknown.
  bool CrossFade(const std::string& name, float fadeLength = 0.3f);
  // The clip faded to last ("" before any).
  const std::string& current() const { return current_; }
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const { return !current_.empty(); }

  // Moves times and weights on by dt seconds (the component's Update).
  void Sample(float dt);

  void ReadFields(const FieldReader& fields) override;
  void Start() override;
  void Update() override;

  bool playAutomatically = true;

 private:
  std::vector<AnimationState> states_;
  std::string current_;
  float fadeLength_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace engine
