#pragma once
// The running application: its persistent-data folder, quitting, quality
// levels and whether it runs headless.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  // $XDG_DATA_HOME/qmgame (or ~/.local/share/qmgame) unless overridden;
  // created when first asked for.
  static std::filesystem::path persistentDataPath();
  static void SetPersistentDataPath(const std::filesystem::path& path);

  static void Quit();
  static bool quitRequested();
  static void ClearQuit();

  static bool headless();
  static void SetHeadless(bool on);
};

// Graphics quality levels, by index into names().
class QualitySettings {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int level);  // clamped to the known levels
  // Called after every change (the renderer applies it).
  static int AddListener(std::function<void(int)> f);
  static void RemoveListener(int id);
};

}  // namespace engine
