/*
 * Builds the state dump from the engine's own view plus one member per registered section.
 * Sections live in one map sorted by name, which gives Names its order. Build fills in the
 * engine's members first and then calls the section functions one by one.
 */
#include "engine/core/DumpSections.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Created on first use, so a section may be added from another file's static initialiser.
std::map<std::string, DumpSections::Section>& sections() {
  static std::map<std::string, DumpSections::Section> s;
  return s;
}

// Must list the same keys that EngineView writes. Add checks names against it, so a key missing
// here could be overwritten by a section.
constexpr const char* kEngineMembers[] = {"frame", "time", "activeScene", "scenes", "objects"};

nlohmann::json EngineView() {
  nlohmann::json j;
  Engine& e = Engine::Get();
  j["frame"] = Time::frameCount();
  j["time"] = Time::timeAsDouble();
  j["activeScene"] = e.scenes().GetActiveScene()->name();
  nlohmann::json scenes = nlohmann::json::array();
  for (int i = 0; i < e.scenes().sceneCount(); ++i) scenes.push_back(e.scenes().GetSceneAt(i)->name());
  j["scenes"] = scenes;
  j["objects"] = e.objectCount();
  return j;
}

}  // namespace

bool DumpSections::Add(const std::string& name, Section section) {
  const bool engineOwn =
      std::find(std::begin(kEngineMembers), std::end(kEngineMembers), name) != std::end(kEngineMembers);
  if (name.empty() || engineOwn || !section) {
    Log::Error("Dump section '" + name + "' refused: " +
               (section ? "the name is empty or the engine's own" : "no function"));
    return false;
  }
  sections()[name] = std::move(section);
  return true;
}

void DumpSections::Remove(const std::string& name) { sections().erase(name); }

std::vector<std::string> DumpSections::Names() {
  std::vector<std::string> out;
  for (const auto& [name, f] : sections()) out.push_back(name);
  return out;
}

nlohmann::json DumpSections::Build() {
  nlohmann::json j = EngineView();
  // A copy: a section may register or remove sections while it runs.
  const auto all = sections();
  for (const auto& [name, f] : all) {
    try {
      j[name] = f();
    } catch (const std::exception& e) {
      Log::Error("Dump section '" + name + "' failed: " + e.what());
      // The double braces make an object with the single member "error".
      j[name] = {{"error", e.what()}};
    }
  }
  return j;
}

}  // namespace engine
