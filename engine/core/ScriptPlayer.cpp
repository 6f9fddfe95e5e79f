#include "engine/core/ScriptPlayer.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::map<std::string, ScriptPlayer::Action>& actions() {
  static std::map<std::string, ScriptPlayer::Action> a;
  return a;
}
std::function<nlohmann::json()>& dumpProvider() {
  static std::function<nlohmann::json()> f;
  return f;
}

nlohmann::json EngineDump() {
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

void RegisterBuiltins() {
  static std::once_flag once;
  std::call_once(once, [] {
    actions()["wait"] = [](const std::vector<std::string>& a) -> float {
      if (a.size() != 1) throw std::runtime_error("wait SECONDS");
      return std::stof(a[0]);
    };
    actions()["quit"] = [](const std::vector<std::string>&) -> float {
      Application::Quit();
      return 0;
    };
    actions()["dump"] = [](const std::vector<std::string>& a) -> float {
      if (a.size() != 1) throw std::runtime_error("dump FILE");
      std::string err;
      if (!WriteFileAtomically(a[0], ScriptPlayer::Dump().dump(2), &err)) throw std::runtime_error(err);
      return 0;
    };
  });
}
}  // namespace

void ScriptPlayer::RegisterAction(const std::string& name, Action action) {
  RegisterBuiltins();
  actions()[name] = std::move(action);
}

bool ScriptPlayer::HasAction(const std::string& name) {
  RegisterBuiltins();
  return actions().count(name) > 0;
}

void ScriptPlayer::SetDumpProvider(std::function<nlohmann::json()> provider) {
  dumpProvider() = std::move(provider);
}

nlohmann::json ScriptPlayer::Dump() {
  nlohmann::json j = EngineDump();
  if (dumpProvider()) {
    nlohmann::json extra = dumpProvider()();
    if (extra.is_object())
      for (auto& [k, v] : extra.items()) j[k] = v;
  }
  return j;
}

bool ScriptPlayer::Load(const std::filesystem::path& file, std::string* error) {
  auto text = ReadWholeFile(file);
  if (!text) {
    if (error) *error = "cannot read script " + file.string();
    return false;
  }
  return LoadText(*text, error);
}

bool ScriptPlayer::LoadText(const std::string& text, std::string* error) {
  RegisterBuiltins();
  lines_.clear();
  next_ = 0;
  waitLeft_ = 0;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw = raw.substr(0, hash);
    std::istringstream words(raw);
    Line line{number, {}, {}};
    if (!(words >> line.action)) continue;
    for (std::string w; words >> w;) line.args.push_back(w);
    if (!HasAction(line.action)) {
      if (error) *error = "script line " + std::to_string(number) + ": unknown action '" + line.action + "'";
      lines_.clear();
      return false;
    }
    lines_.push_back(std::move(line));
  }
  return true;
}

void ScriptPlayer::Step(float frameSeconds) {
  if (waitLeft_ > 0) {
    waitLeft_ -= frameSeconds;
    if (waitLeft_ > 1e-6f) return;
    waitLeft_ = 0;
  }
  while (next_ < lines_.size() && waitLeft_ <= 0) {
    const Line& l = lines_[next_++];
    try {
      waitLeft_ = actions()[l.action](l.args);
    } catch (const std::exception& e) {
      ++errors_;
      Log::Error("script line " + std::to_string(l.number) + " (" + l.action + "): " + e.what());
    }
  }
}

}  // namespace engine
