/*
 * Connects the online classes to the engine and puts their state back to the start. Registration
 * happens once per process, while the resets and the hand-over to GlobalData run on each
 * InstallOnline call. The dump section only reads state and does not cause the services to be
 * chosen.
 */
#include "online/OnlineModule.h"

#include <memory>
#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/core/FileUtil.h"
#include "engine/ui/UiEvent.h"
#include "gamedata/GlobalData.h"
#include "online/DesktopAccountPlatform.h"
#include "online/OnlineServices.h"
#include "online/TaptaoLogin.h"
#include "online/TaptapServerTimer.h"
#include "online/TaptapStorage.h"

namespace qmgame {
namespace {

// "online": what is in use, whether the platform started, a login under way,
// and the desktop profile (its name and id, never a setting).
nlohmann::json OnlineSection() {
  nlohmann::json out;
  // Both kinds are empty strings until the services have been chosen.
  out["accountPlatform"] = OnlineServices::accountKind();
  out["adMediation"] = OnlineServices::adsKind();
  out["tapInit"] = GlobalData::GetInstance().tapInit;
  out["loginInFlight"] = TaptaoLogin::loginInFlight();
  const auto text = engine::ReadWholeFile(DesktopAccountPlatform::profilePath());
  // Parsing does not throw here, so bad JSON still yields a dump: the profile shows as an object,
  // as "damaged", or as null when no text could be read.
  const auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (j.is_object())
    out["localProfile"] = {{"id", j.value("id", "")}, {"name", j.value("name", "")}};
  else
    out["localProfile"] = text ? nlohmann::json("damaged") : nlohmann::json();
  return out;
}

}  // namespace

void InstallOnline() {
  // Keeps repeated calls from registering the same names and dump section again.
  static std::once_flag once;
  std::call_once(once, [] {
    engine::ComponentRegistry::Register<TaptaoLogin>("TaptaoLogin");
    engine::ComponentRegistry::Register<TaptapStorage>("TaptapStorage");
    engine::ComponentRegistry::Register<TaptapServerTimer>("TaptapServerTimer");
    engine::UiMethods::Register("Login", &TaptaoLogin::Login);
    engine::UiMethods::Register("IsLogin", &TaptaoLogin::IsLogin);
    engine::DumpSections::Add("online", OnlineSection);
  });
  OnlineServices::Reset();
  TaptaoLogin::Reset();
  TaptapStorage::Reset();
  GlobalData::SetOutsideServices(std::make_shared<OnlineStart>());
}

}  // namespace qmgame
