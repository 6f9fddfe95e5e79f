#include "engine/core/PlayerPrefs.h"

#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
bool g_loaded = false;
std::map<std::string, int> g_values;

std::filesystem::path File() { return Application::persistentDataPath() / "prefs.json"; }

void LoadLocked() {
  if (g_loaded) return;
  g_loaded = true;
  g_values.clear();
  std::ifstream in(File());
  if (!in) return;
  try {
    auto j = nlohmann::json::parse(in);
    for (auto& [k, v] : j.items())
      if (v.is_number_integer()) g_values[k] = v.get<int>();
  } catch (const std::exception& e) {
    Log::Warning(std::string("preferences file unreadable, using defaults: ") + e.what());
  }
}

void SaveLocked() {
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : g_values) j[k] = v;
  std::string err;
  if (!WriteFileAtomically(File(), j.dump(), &err)) Log::Error("preferences not saved: " + err);
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int def) {
  std::lock_guard lock(g_mutex);
  LoadLocked();
  auto it = g_values.find(key);
  return it == g_values.end() ? def : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  std::lock_guard lock(g_mutex);
  LoadLocked();
  g_values[key] = value;
  SaveLocked();
}

bool PlayerPrefs::HasKey(const std::string& key) {
  std::lock_guard lock(g_mutex);
  LoadLocked();
  return g_values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  std::lock_guard lock(g_mutex);
  LoadLocked();
  g_values.erase(key);
  SaveLocked();
}

void PlayerPrefs::DeleteAll() {
  std::lock_guard lock(g_mutex);
  g_loaded = true;
  g_values.clear();
  SaveLocked();
}

void PlayerPrefs::Reload() {
  std::lock_guard lock(g_mutex);
  g_loaded = false;
}

}  // namespace engine
