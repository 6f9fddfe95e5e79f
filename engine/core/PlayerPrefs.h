#pragma once
// A small key-value store of integers kept in "prefs.json" in the
// persistent-data folder. Every change is written at once (atomically).
//
// A damaged file (not JSON, not an object) is moved aside to
// "prefs.json.damaged" (or ".damaged.1", ...) with a warning and the
// defaults are used; if it cannot be moved, changes stay in memory so the
// file is not lost. A stored value that is not a 32-bit integer is ignored
// with a warning.
//
//   PlayerPrefs::SetInt("HDR", 1);
//   int hdr = PlayerPrefs::GetInt("HDR", 0);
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
