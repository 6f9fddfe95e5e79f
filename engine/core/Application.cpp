/*
 * Keeps the process-wide application and quality state in file-level variables. The product name,
 * data path, quality values and listener list share one mutex, while the quit and headless flags
 * are atomics read and set without it. Getters copy guarded values out under the lock, so no
 * reference to them escapes.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::filesystem::path g_dataPath;
std::string g_product = "game";
std::atomic<bool> g_quit{false};
std::atomic<bool> g_headless{false};
int g_quality = 3;
QualitySettings::Details g_details;
std::vector<std::pair<int, std::function<void(int)>>> g_qualityListeners;
int g_nextListener = 1;
}  // namespace

std::string Application::productName() {
  std::lock_guard lock(g_mutex);
  return g_product;
}

bool Application::SetProductName(const std::string& name) {
  // The name becomes a single folder name in persistentDataPath, so a separator would add a level
  // and ".." would climb out of the data folder.
  if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") return false;
  std::lock_guard lock(g_mutex);
  g_product = name;
  return true;
}

std::filesystem::path Application::persistentDataPath() {
  std::filesystem::path p;
  std::string product;
  {
    std::lock_guard lock(g_mutex);
    p = g_dataPath;
    product = g_product;
  }
  if (p.empty()) {
    // A variable that is set but empty counts as unset. With HOME=/home/u and product "game" the
    // result is /home/u/.local/share/game; an overridden path is used as it stands, without the
    // product.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
      p = std::filesystem::path(xdg) / product;
    else if (const char* home = std::getenv("HOME"); home && *home)
      p = std::filesystem::path(home) / ".local" / "share" / product;
    else
      p = std::filesystem::temp_directory_path() / product;
  }
  // Runs on each call, so a folder deleted meanwhile is made again. A failure is logged, not
  // thrown, and the path is still returned.
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) Log::Error("persistent-data folder " + p.string() + " cannot be made: " + ec.message());
  return p;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
  std::lock_guard lock(g_mutex);
  g_dataPath = path;
}

void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ClearQuit() { g_quit = false; }
bool Application::headless() { return g_headless; }
void Application::SetHeadless(bool on) { g_headless = on; }

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return n;
}

int QualitySettings::GetQualityLevel() {
  std::lock_guard lock(g_mutex);
  return g_quality;
}

void QualitySettings::SetQualityLevel(int level) {
  // Listeners are called from a copy after the lock is released, because the mutex is not
  // recursive and a listener may call back into this class.
  std::vector<std::function<void(int)>> ls;
  {
    std::lock_guard lock(g_mutex);
    // With six names, 9 becomes 5 and -1 becomes 0; listeners receive the clamped value, even when
    // it equals the old one.
    g_quality = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
    level = g_quality;
    for (auto& [id, f] : g_qualityListeners) ls.push_back(f);
  }
  for (auto& f : ls) f(level);
}

QualitySettings::Details QualitySettings::details() {
  std::lock_guard lock(g_mutex);
  return g_details;
}

void QualitySettings::SetDetails(const Details& d) {
  std::lock_guard lock(g_mutex);
  g_details = d;
}

int QualitySettings::AddListener(std::function<void(int)> f) {
  std::lock_guard lock(g_mutex);
  g_qualityListeners.emplace_back(g_nextListener, std::move(f));
  return g_nextListener++;
}

void QualitySettings::RemoveListener(int id) {
  std::lock_guard lock(g_mutex);
  std::erase_if(g_qualityListeners, [id](auto& p) { return p.first == id; });
}

}  // namespace engine
