#pragma once
// The sections of a state dump (the script action "dump FILE"): the engine's
// own view (frame, time, activeScene, scenes, objects) plus one member per
// registered section, holding what its function returns at the time of the
// dump. Each subsystem registers its section once, at start-up:
//
//   engine::DumpSections::Add("player", [] { return nlohmann::json{{"hp", hp}}; });
//   nlohmann::json state = engine::DumpSections::Build();  // {..., "player": {"hp": 100}}
//
// Rules: adding a name again replaces its function; the engine's own member
// names and the empty name are refused. A section that throws is written as
// {"error": "<what>"} (and logged); the others are written as usual.
// Main thread only.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class DumpSections {
 public:
  using Section = std::function<nlohmann::json()>;
  // False (and an error line) for a refused name or an empty function.
  static bool Add(const std::string& name, Section section);
  static void Remove(const std::string& name);
  // The registered names, in order.
  static std::vector<std::string> Names();
  // The whole dump.
  static nlohmann::json Build();
};

}  // namespace engine
