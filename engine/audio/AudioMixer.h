#pragma once
// An audio mixer: a tree of groups, each with an optional volume parameter in
// decibels that the game sets by name ("EffectsLevel" = -20 plays that group at
// a tenth of its amplitude). A source routed to a group is attenuated by
// every parameter from its group up to the root.
//
// A mixer is a JSON resource (assets/Resources/<path>.json):
//   { "groups": [ { "name": "Master", "volume": "MasterLevel" },
//                 { "name": "Sfx", "parent": "Master", "volume": "EffectsLevel" } ],
//     "parameters": { "MasterLevel": 0, "EffectsLevel": 0 } }
// loaded once by its resource path and kept (AudioMixer::Load).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AudioMixer {
 public:
  static constexpr float kMinDecibels = -80;  // and below: silent
  static constexpr float kMaxDecibels = 20;

  struct Group {
    std::string name;
    int parent = -1;        // index, -1 for a root
    std::string parameter;  // "" when the group has no volume of its own
  };

  // The mixer at `resourcePath`, parsed once and kept; null (and a warning)
  // when the resource is missing or malformed.
  static std::shared_ptr<AudioMixer> Load(const std::string& resourcePath);
  static void ClearCache();
  // Builds a mixer from its JSON description; throws std::runtime_error.
  static std::shared_ptr<AudioMixer> FromJson(const std::string& name, const nlohmann::json& j);

  const std::string& name() const { return name_; }
  const std::vector<Group>& groups() const { return groups_; }
  int FindGroup(const std::string& name) const;  // -1 when none
  // The group whose volume is `parameter` (-1 when none).
  int FindGroupByParameter(const std::string& parameter) const;

  // Sets an exposed parameter, clamped to [kMinDecibels, kMaxDecibels];
  // false (and nothing set) for an unknown name.
  bool SetFloat(const std::string& parameter, float decibels);
  // False when `parameter` is not exposed.
  bool GetFloat(const std::string& parameter, float& decibels) const;

  // Sum of the parameters from `group` up to the root, in dB.
  float GroupDecibels(int group) const;
  // The same as an amplitude factor (0 at kMinDecibels and below).
  float GroupGain(int group) const;
  static float DecibelsToGain(float decibels);

 private:
  std::string name_;
  std::vector<Group> groups_;
  std::map<std::string, float> parameters_;
};

}  // namespace engine
