/*
 * Keeps a list of clip states, each with its own clock and weight, and moves them in Sample, which
 * Update calls with the frame's time. Play and CrossFade choose the current clip and set up the
 * fade; Sample then carries the weights towards it and switches off clips that have faded out.
 * Clips come from AddClip or the scene fields.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldReader.h"
#include "engine/core/Time.h"

namespace engine {

void Animation::AddClip(const std::string& name, float length) {
  if (AnimationState* s = GetState(name)) {
    s->length = length;
    return;
  }
  // Growing the list may move the states, so a pointer from GetState must not be kept across
  // adding a new name.
  AnimationState s;
  s.name = name;
  s.length = length > 0 ? length : 1;
  states_.push_back(s);
}

AnimationState* Animation::GetState(const std::string& name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::HasClip(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == name; });
}

bool Animation::Play(const std::string& name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (auto& s : states_) {
    s.weight = 0;
    s.enabled = false;
  }
  target->weight = 1;
  target->enabled = true;
  target->time = 0;
  current_ = name;
  fadeLeft_ = fadeLength_ = 0;
  return true;
}

bool Animation::CrossFade(const std::string& name, float fadeLength) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  if (fadeLength <= 0) return Play(name);
  // A clip still fading out keeps its time, so fading back to it does not jump to its start.
  if (!target->enabled) target->time = 0;
  target->enabled = true;
  current_ = name;
  fadeLength_ = fadeLeft_ = fadeLength;
  return true;
}

bool Animation::IsPlaying(const std::string& name) const {
  for (const auto& s : states_)
    if (s.name == name) return s.enabled && s.weight > 0;
  return false;
}

// The step divides by the time still left, not the full length, which keeps the change even: with
// 0.2 s left and dt 0.05, a weight of 0 goes to 0.25 (1/4 of the way), then to 0.5 (1/3 of the
// rest).
void Animation::Sample(float dt) {
  // weights move linearly towards the current clip over the fade
  const float step = fadeLeft_ > 0 ? std::min(1.0f, dt / fadeLeft_) : 1.0f;
  fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
  for (auto& s : states_) {
    const float goal = s.name == current_ ? 1.0f : 0.0f;
    s.weight += (goal - s.weight) * step;
    if (s.name != current_ && s.weight <= 1e-6f) {
      s.weight = 0;
      s.enabled = false;
    }
    if (!s.enabled) continue;
    s.time += dt * s.speed;
    // A current Once clip that ends is disabled but keeps its weight and its place in current_, so
    // IsPlaying(name) turns false while isPlaying() stays true.
    if (s.wrapMode == WrapMode::Once && s.time >= s.length) {
      s.time = s.length;
      if (s.name == current_) s.enabled = false;
    } else if (s.wrapMode == WrapMode::ClampForever) {
      s.time = std::min(s.time, s.length);
    }
  }
}

void Animation::ReadFields(const FieldReader& f) {
  f.Read("playAutomatically", playAutomatically);
  const nlohmann::json& j = f.json();
  if (j.contains("clips") && j["clips"].is_array())
    for (const auto& c : j["clips"])
      if (c.is_object() && c.contains("name") && c["name"].is_string())
        AddClip(c["name"].get<std::string>(), c.value("length", 1.0f));
}

void Animation::Start() {
  // A clip chosen before Start is left playing.
  if (playAutomatically && current_.empty() && !states_.empty()) Play(states_.front().name);
}

void Animation::Update() { Sample(Time::deltaTime()); }

}  // namespace engine
