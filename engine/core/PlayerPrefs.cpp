/*
 * Keeps the preferences in one in-memory map, read from disk on first use and written back whole
 * after a change. Each public method takes g_mutex; all but Reload then call LoadLocked, which
 * does work only while g_loaded is false. The functions ending in Locked expect the mutex to be
 * held, as std::mutex cannot be taken twice by one thread. The map does not follow a change of
 * data folder by itself, so Reload is needed then.
 */
#include "engine/core/PlayerPrefs.h"

#include <cstdint>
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
// Set when a damaged file could not be moved aside: writing would lose it.
bool g_keepFile = false;
std::map<std::string, int> g_values;

std::filesystem::path File() { return Application::persistentDataPath() / "prefs.json"; }

// Moves the damaged file to the first free "prefs.json.damaged(.N)", so an
// earlier damaged copy is kept as well; false when it cannot be moved.
bool KeepAside(const std::filesystem::path& file, std::string& keptAs) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path aside = file;
    aside += n == 0 ? ".damaged" : ".damaged." + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) return false;
    keptAs = aside.string();
    return true;
  }
  return false;
}

void ReadEntries(const nlohmann::json& j) {
  for (auto& [k, v] : j.items()) {
    // Unsigned values are tested as uint64_t first: 18446744073709551615 read as int64_t would
    // become -1 and pass the range test.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                      : v.is_number_integer()
                          ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                          : false;
    if (fits)
      g_values[k] = static_cast<int>(v.get<int64_t>());
    else
      Log::Warning("preferences: '" + k + "' is not a 32-bit integer (" + v.dump() + "), ignored");
  }
}

void LoadLocked() {
  if (g_loaded) return;
  // Set before reading, so a missing or damaged file is dealt with once and not on every call.
  g_loaded = true;
  g_keepFile = false;
  g_values.clear();
  const auto file = File();
  std::error_code ec;
  // No file is the normal first run: the map stays empty and callers get their defaults.
  if (!std::filesystem::exists(file, ec)) return;
  std::string problem;
  if (auto text = ReadWholeFile(file)) {
    try {
      auto j = nlohmann::json::parse(*text);
      if (j.is_object()) {
        ReadEntries(j);
        return;
      }
      problem = "it does not hold an object";
    } catch (const std::exception& e) {
      problem = e.what();
    }
  } else {
    problem = "it cannot be read";
  }
  std::string keptAs;
  if (KeepAside(file, keptAs)) {
    Log::Warning("preferences file " + file.string() + " is damaged (" + problem + "): kept as " + keptAs +
                 ", using defaults");
  } else {
    g_keepFile = true;
    Log::Warning("preferences file " + file.string() + " is damaged (" + problem +
                 ") and cannot be moved aside: using defaults, changes are not saved");
  }
}

void SaveLocked() {
  if (g_keepFile) return;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : g_values) j[k] = v;
  std::string err;
  // On failure the new value stays in memory, and the next change tries to write again.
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
  // Loading first matters because SaveLocked writes the whole map: without it, the entries already
  // on disk would be lost.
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
  LoadLocked();  // a damaged file is moved aside first
  g_values.clear();
  SaveLocked();
}

void PlayerPrefs::Reload() {
  std::lock_guard lock(g_mutex);
  // Clearing the flag is enough: the next LoadLocked empties g_values and resets g_keepFile before
  // it reads.
  g_loaded = false;
}

}  // namespace engine
