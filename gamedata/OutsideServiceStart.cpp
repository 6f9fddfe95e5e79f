/*
 * Reads the outside-service settings into the game state and starts the services that are both
 * installed and configured. The installed services sit behind one mutex, and each start works on
 * its own shared copy of the pointer. SetServices has to run before the start calls, otherwise
 * they log a warning and return.
 */
#include "gamedata/OutsideServiceStart.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace qmgame {
namespace {

std::mutex g_servicesLock;
std::shared_ptr<OutsideServices> g_services;

// Returns a copy, so the lock is not held during service calls and the object outlives a
// SetServices made meanwhile.
std::shared_ptr<OutsideServices> Services() {
  std::lock_guard lock(g_servicesLock);
  return g_services;
}

}  // namespace

void OutsideServiceStart::SetServices(std::shared_ptr<OutsideServices> services) {
  std::lock_guard lock(g_servicesLock);
  g_services = std::move(services);
}

// Runs inside the GlobalData constructor while the instance lock is held, so it must use the
// passed state: calling GlobalData::GetInstance here would deadlock.
void OutsideServiceStart::ReadSettings(GlobalData& state) {
  const auto file = engine::Application::persistentDataPath() / "online.json";
  std::error_code ec;
  // The error_code overload does not throw; a failed check counts as a missing file.
  if (!std::filesystem::exists(file, ec)) return;
  nlohmann::json root;
  try {
    root = engine::Resources::ReadJsonFile(file);
  } catch (const std::exception&) {
    // The parser's message may quote the file; the file holds secrets.
    QmLog::Warning("online.json cannot be read; the outside services are not configured");
    return;
  }
  if (!root.is_object()) {
    QmLog::Warning("online.json is not a JSON object; the outside services are not configured");
    return;
  }
  // A key that is missing or not a string leaves its field as it was, without throwing.
  auto text = [&](const char* key, std::string& out) {
    const auto it = root.find(key);
    if (it != root.end() && it->is_string()) out = it->get<std::string>();
  };
  text("tapAppid", state.tapAppid);
  text("tapAppkey", state.tapAppkey);
  text("tapBaseUrl", state.tapBaseUrl);
  text("toponAppId", state.toponAppId);
  text("toponAppKey", state.toponAppKey);
}

const StorageLogHandler& OutsideServiceStart::storageLogHandler() {
  static const StorageLogHandler handler = [](int level, const std::string& message) {
    static const char* const tags[] = {"[DEBUG] ", "[WARNING] ", "[ERROR] "};
    // Keeps the level within the three tags before it is used as an index.
    if (level < 0 || level > 2) {
      QmLog::Log(message);
      return;
    }
    const std::string now = engine::DateTime::Now().Format("%Y/%m/%d %H:%M:%S");
    QmLog::Log(std::string(tags[level]) + now + " " + message + "\n");
  };
  return handler;
}

void OutsideServiceStart::StartAccountPlatform(GlobalData& state) {
  const auto services = Services();
  // Comes before the tapInit test so that the handler is installed again even when the platform is
  // already running.
  if (services) services->SetStorageLogHandler(storageLogHandler());
  if (state.tapInit) return;
  if (!services || !state.accountPlatformConfigured()) {
    QmLog::Warning("account platform not configured; playing offline");
    return;
  }
  services->StartAccountPlatform(state.tapAppid, state.tapAppkey, state.tapBaseUrl);
  // Set only after the start has returned; if it throws, a later call tries again.
  state.tapInit = true;
  QmLog::Info("taptap init");
}

void OutsideServiceStart::StartAdMediation(const GlobalData& state) {
  engine::Log::Info("ToponInit sdk");
  const auto services = Services();
  if (!services || !state.adMediationConfigured()) {
    QmLog::Warning("ad mediation not configured");
    return;
  }
  // Debug logging and the download listener are put in place before the service starts.
  services->SetAdDebugLog(true);
  services->AddAdDownloadListener(std::make_shared<AdDownloadListener>());
  services->StartAdMediation(state.toponAppId, state.toponAppKey, std::make_shared<AdInitListener>());
}

}  // namespace qmgame
