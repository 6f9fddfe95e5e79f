/*
 * Holds the account and ad services in use as globals behind one lock. The first access or setter
 * call reads "online.json" and chooses both together; later calls reuse that choice until Reset. A
 * service may be null, so callers have to test what they get.
 */
#include "online/OnlineServices.h"

#include <filesystem>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "foundation/QmLog.h"
#include "online/AccountPlatform.h"
#include "online/AdMediation.h"
#include "online/DesktopAccountPlatform.h"
#include "online/DesktopAdMediation.h"
#include "online/TapInit.h"
#include "online/ToponInit.h"

namespace qmgame {
namespace {

std::mutex g_lock;
bool g_chosen = false;
std::string g_accountKind, g_adsKind;
std::shared_ptr<AccountPlatform> g_account;
std::shared_ptr<AdMediation> g_ads;

// The kind chosen under `key`: "desktop" when the file or the member is
// missing; an unknown kind is reported and left out.
std::string Kind(const nlohmann::json& root, const char* key) {
  const auto it = root.is_object() ? root.find(key) : root.end();
  if (!root.is_object() || it == root.end()) return "desktop";
  // A member that is not text becomes "", which matches neither kind: a value of 1 is warned about
  // and ends as "none".
  const std::string kind = it->is_string() ? it->get<std::string>() : std::string();
  if (kind == "desktop" || kind == "none") return kind;
  QmLog::Warning(std::string("online.json: \"") + key + "\" is neither \"desktop\" nor \"none\"; it is left out");
  return "none";
}

// Chooses the services from "online.json" once (g_lock held).
void Choose() {
  if (g_chosen) return;
  // Set before the file is read, so a failed read is not tried again until Reset.
  g_chosen = true;
  nlohmann::json root;
  const auto file = engine::Application::persistentDataPath() / "online.json";
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    try {
      root = engine::Resources::ReadJsonFile(file);
    } catch (const std::exception&) {
      // A null root makes both kinds fall back to "desktop", just as a missing file does.
      root = nlohmann::json();  // reported by the settings' reading; its text holds secrets
    }
  }
  g_accountKind = Kind(root, "accountPlatform");
  g_adsKind = Kind(root, "adMediation");
  // For "none" the pointer stays null.
  if (g_accountKind == "desktop") g_account = std::make_shared<DesktopAccountPlatform>();
  if (g_adsKind == "desktop") g_ads = std::make_shared<DesktopAdMediation>();
}

}  // namespace

std::shared_ptr<AccountPlatform> OnlineServices::Account() {
  std::lock_guard lock(g_lock);
  Choose();
  return g_account;
}

std::shared_ptr<AdMediation> OnlineServices::Ads() {
  std::lock_guard lock(g_lock);
  Choose();
  return g_ads;
}

void OnlineServices::SetAccount(std::shared_ptr<AccountPlatform> platform) {
  std::lock_guard lock(g_lock);
  // The choice has to be made before the replacement; otherwise the next access would still run it
  // and could overwrite the service given here.
  Choose();
  g_account = std::move(platform);
  g_accountKind = g_account ? "set" : "none";
}

void OnlineServices::SetAds(std::shared_ptr<AdMediation> ads) {
  std::lock_guard lock(g_lock);
  // As in SetAccount, choosing first keeps the given service from being replaced later.
  Choose();
  g_ads = std::move(ads);
  g_adsKind = g_ads ? "set" : "none";
}

std::string OnlineServices::accountKind() {
  // Reads the kind without choosing, so asking for it has no side effect.
  std::lock_guard lock(g_lock);
  return g_accountKind;
}

std::string OnlineServices::adsKind() {
  std::lock_guard lock(g_lock);
  return g_adsKind;
}

void OnlineServices::Reset() {
  std::lock_guard lock(g_lock);
  // Makes the next access read the file again. Callers still holding a shared pointer keep their
  // old service alive.
  g_chosen = false;
  g_accountKind.clear();
  g_adsKind.clear();
  g_account.reset();
  g_ads.reset();
}

// The qualified name is needed because a bare TapInit would mean this member function; the same
// goes for ToponInit below.
void OnlineStart::TapInit(GlobalData& state) { qmgame::TapInit::Run(state); }

void OnlineStart::ToponInit(const GlobalData& state) { qmgame::ToponInit::Run(state); }

}  // namespace qmgame
