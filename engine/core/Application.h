#pragma once
// The running application: its product name, persistent-data folder,
// quitting, quality levels and whether it runs headless. The executable
// names its product once, before anything else runs:
//
//   engine::Application::SetProductName("mygame");
//   auto saves = engine::Application::persistentDataPath();  // ~/.local/share/mygame
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application {
 public:
  // The name of the window, of the persistent-data folder and of the
  // runner's messages ("game" until set). Non-empty, with no path separators.
  static std::string productName();
  // False (nothing changes) for an empty name, ".", ".." or one with a slash or backslash.
  static bool SetProductName(const std::string& name);

  // $XDG_DATA_HOME/<product> (or ~/.local/share/<product>) unless
  // overridden; created when first asked for.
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
