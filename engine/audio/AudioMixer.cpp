/*
 * Parses a tree of volume groups and works out how loud a group plays by walking from it to its
 * root. Groups refer to their parent by index and to their volume by parameter name, so one
 * SetFloat affects each group using that name and its descendants. Load and ClearCache take no
 * lock and must not overlap across threads.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<AudioMixer>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioMixer>> c;
  return c;
}
}  // namespace

// All callers of one path share the same mixer, so a level set through one pointer is heard by the
// others. Failures are not cached.
std::shared_ptr<AudioMixer> AudioMixer::Load(const std::string& resourcePath) {
  auto it = Cache().find(resourcePath);
  if (it != Cache().end()) return it->second;
  auto j = Resources::LoadJson(resourcePath);
  if (!j) return nullptr;
  try {
    auto mixer = FromJson(resourcePath, *j);
    Cache()[resourcePath] = mixer;
    return mixer;
  } catch (const std::exception& e) {
    Log::Warning("Audio: mixer '" + resourcePath + "': " + e.what());
    return nullptr;
  }
}

void AudioMixer::ClearCache() { Cache().clear(); }

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const std::string& name, const nlohmann::json& j) {
  auto m = std::make_shared<AudioMixer>();
  m->name_ = name;
  if (!j.is_object() || !j.contains("groups") || !j["groups"].is_array() || j["groups"].empty())
    throw std::runtime_error("needs a non-empty \"groups\" array");
  for (const auto& g : j["groups"]) {
    Group group;
    group.name = g.value("name", std::string());
    if (group.name.empty()) throw std::runtime_error("a group has no name");
    if (m->FindGroup(group.name) >= 0) throw std::runtime_error("group '" + group.name + "' appears twice");
    const std::string parent = g.value("parent", std::string());
    if (!parent.empty()) {
      // Parents must be listed before their children. A group isn't in the list yet when its own
      // parent is looked up, so it can't name itself and no cycle can form.
      group.parent = m->FindGroup(parent);
      if (group.parent < 0) throw std::runtime_error("group '" + group.name + "' names an unknown parent '" + parent + "'");
    }
    group.parameter = g.value("volume", std::string());
    // Gives each named volume an entry at 0 dB, which the "parameters" block below may override.
    // The at() calls in the walks rely on this entry.
    if (!group.parameter.empty()) m->parameters_[group.parameter] = 0;
    m->groups_.push_back(group);
  }
  if (j.contains("parameters")) {
    for (auto& [key, value] : j["parameters"].items()) {
      if (!value.is_number()) throw std::runtime_error("parameter '" + key + "' is not a number");
      // Clamped as a double first, so a huge number becomes 20 rather than overflowing float.
      m->parameters_[key] = static_cast<float>(
          std::clamp(value.get<double>(), static_cast<double>(kMinDecibels), static_cast<double>(kMaxDecibels)));
    }
  }
  return m;
}

int AudioMixer::FindGroup(const std::string& name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AudioMixer::FindGroupByParameter(const std::string& parameter) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (!parameter.empty() && groups_[i].parameter == parameter) return static_cast<int>(i);
  return -1;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  // std::clamp would let NaN through, as its comparisons are false, so NaN is turned into silence
  // first.
  if (std::isnan(decibels)) decibels = kMinDecibels;
  it->second = std::clamp(decibels, kMinDecibels, kMaxDecibels);
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
  auto it = parameters_.find(parameter);
  if (it == parameters_.end()) return false;
  decibels = it->second;
  return true;
}

// A group at -20 under a parent at -6 gives -26. An index out of range gives 0.
float AudioMixer::GroupDecibels(int group) const {
  float db = 0;
  for (int g = group, guard = 0; g >= 0 && g < static_cast<int>(groups_.size()) && guard < 64; ++guard) {
    if (!groups_[g].parameter.empty()) db += parameters_.at(groups_[g].parameter);
    g = groups_[g].parent;
  }
  return db;
}

// Multiplies gains instead of converting the sum, so one silent level mutes everything below it:
// -80 under a parent at +20 sums to -60, a gain of 0.001, but the product is 0.
float AudioMixer::GroupGain(int group) const {
  float gain = 1;
  for (int g = group, guard = 0; g >= 0 && g < static_cast<int>(groups_.size()) && guard < 64; ++guard) {
    if (!groups_[g].parameter.empty()) gain *= DecibelsToGain(parameters_.at(groups_[g].parameter));
    g = groups_[g].parent;
  }
  return gain;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would give 0.0001 at -80, not true silence.
  if (decibels <= kMinDecibels) return 0;
  return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
