/*
 * Connects the game state to the online layer's services, if there are any. The installed services
 * sit in one mutex-guarded pointer, which SetServices replaces and both start calls read.
 * ReadSettings copies the settings into the state first, because the starts hand that same state
 * on to the services. With nothing installed, both starts just log and return.
 */
#include "gamedata/OutsideServiceStart.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace qmgame {
namespace {

std::mutex g_servicesLock;
std::shared_ptr<OutsideServices> g_services;

// Returns a copy of the pointer, so the lock is released before a service is called and the object
// stays alive even if SetServices replaces it meanwhile.
std::shared_ptr<OutsideServices> Services() {
  std::lock_guard lock(g_servicesLock);
  return g_services;
}

}  // namespace

void OutsideServiceStart::SetServices(std::shared_ptr<OutsideServices> services) {
  std::lock_guard lock(g_servicesLock);
  g_services = std::move(services);
}

void OutsideServiceStart::ReadSettings(GlobalData& state) {
  const auto file = engine::Application::persistentDataPath() / "online.json";
  std::error_code ec;
  // With the error code overload a failed lookup does not throw; it counts as a missing file.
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
  // A key that is absent or not a string leaves the field as it was, so one bad entry does not
  // affect the others.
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

namespace {

// `text` with every occurrence of the settings' secrets blotted out.
std::string WithoutSecrets(std::string text, const GlobalData& state) {
  for (const std::string* secret : {&state.tapAppid, &state.tapAppkey, &state.toponAppId, &state.toponAppKey}) {
    // An empty secret would match at every position and the loop below would never end; very short
    // ones would blot out ordinary text.
    if (secret->size() < 4) continue;
    // The search resumes 3 characters on, just past the inserted "***", so the replacement itself
    // is never searched again.
    for (size_t at = text.find(*secret); at != std::string::npos; at = text.find(*secret, at + 3))
      text.replace(at, secret->size(), "***");
  }
  return text;
}

}  // namespace

void OutsideServiceStart::StartAccountPlatform(GlobalData& state) {
  const auto services = Services();
  if (!services) {
    if (!state.tapInit) QmLog::Warning("account platform not installed; playing offline");
    return;
  }
  try {
    services->TapInit(state);
  } catch (const std::exception& e) {
    QmLog::Error("account platform did not start (" + WithoutSecrets(e.what(), state) + "); trying again at the next start-up");
  } catch (...) {
    QmLog::Error("account platform did not start; trying again at the next start-up");
  }
}

void OutsideServiceStart::StartAdMediation(const GlobalData& state) {
  const auto services = Services();
  if (!services) {
    engine::Log::Info("ToponInit sdk");
    QmLog::Warning("ad mediation not installed");
    return;
  }
  services->ToponInit(state);
}

}  // namespace qmgame
