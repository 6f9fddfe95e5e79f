#pragma once
// A small key-value store of integers kept in "prefs.json" in the
// persistent-data folder. Every change is written at once (atomically).
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Forget what was read, so the next call reads the file again (tests,
  // after the data folder changes).
  static void Reload();
};

}  // namespace engine
