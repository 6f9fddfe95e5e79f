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

// Graphics quality levels, by index into names(), and the finer settings a
// level is made of. The renderer draws level 0 at a reduced resolution; the
// finer settings are kept as set and read back, but nothing draws with them.
//
//   QualitySettings::SetQualityLevel(2);
//   auto d = QualitySettings::details(); d.antiAliasing = 4; QualitySettings::SetDetails(d);
class QualitySettings {
 public:
  struct Details {
    int masterTextureLimit = 0;  // 0 full-size textures, 1 half, ...
    int antiAliasing = 0;        // samples: 0, 2, 4 or 8
    int shadows = 2;             // 0 none, 1 hard only, 2 all
    int shadowResolution = 2;    // 0 low ... 3 very high
    int shadowCascades = 2;      // 0, 2 or 4
    bool softParticles = true;
  };

  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int level);  // clamped to the known levels
  static Details details();
  static void SetDetails(const Details& d);
  // Called after every change (the renderer applies it).
  static int AddListener(std::function<void(int)> f);
  static void RemoveListener(int id);
};

}  // namespace engine
