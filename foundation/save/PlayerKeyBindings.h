#pragma once
// PlayerKeyBindings: named key bindings (two keys each) with their defaults,
// kept through the save kit under "KeyBindings_" + the object's id.
//
//   PlayerKeyBindings bindings({{"Jump", KeyCode::Space, KeyCode::None}});
//   bindings.OnEnable();                       // loads, or resets to the defaults
//   if (bindings.Keys["Jump"].Down()) jump();
//
// Rules: as the save kit's writing is inert, loading always finds nothing
// and resets to the defaults. Two defaults of one name: the first is kept
// and a warning written.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace qmgame {

class PlayerKeyBindings : public engine::Object {
 public:
  static constexpr const char* PATH_KEY_BINDINGS = "KeyBindings_";

  struct KeyBinding {
    std::string name;
    engine::KeyCode keyA = engine::KeyCode::None;
    engine::KeyCode keyB = engine::KeyCode::None;

    bool Held() const;
    bool Down() const;
    bool Up() const;
    // 1 while this binding is held, minus 1 while the negative one is: -1 to 1.
    float AxisInput(const KeyBinding& negative) const;
    friend bool operator==(const KeyBinding&, const KeyBinding&) = default;
  };

  PlayerKeyBindings() = default;
  explicit PlayerKeyBindings(std::vector<KeyBinding> defaults) : _DefaultBindings(std::move(defaults)) {}

  std::map<std::string, KeyBinding> Keys;
  std::vector<KeyBinding> _DefaultBindings;
  float version = 1;

  void OnEnable() { Load(); }
  void Load();
  void ResetKeyBindings();
  void Save();
  std::string SavePath() const { return PATH_KEY_BINDINGS + std::to_string(GetInstanceID()); }
};

// JSON of one binding: {"name": ..., "keyA": key code, "keyB": key code}.
template <class Json>
void to_json(Json& j, const PlayerKeyBindings::KeyBinding& b) {
  j = Json::object();
  j["name"] = b.name;
  j["keyA"] = static_cast<int>(b.keyA);
  j["keyB"] = static_cast<int>(b.keyB);
}
template <class Json>
void from_json(const Json& j, PlayerKeyBindings::KeyBinding& b) {
  b.name = j.at("name").template get<std::string>();
  b.keyA = static_cast<engine::KeyCode>(j.at("keyA").template get<int>());
  b.keyB = static_cast<engine::KeyCode>(j.at("keyB").template get<int>());
}

}  // namespace qmgame
