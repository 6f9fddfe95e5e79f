/*
 * Hands the ad service its debug switch and download listener before Init, so both are in place by
 * the time the service starts; the listeners are shared objects created here.
 */
#include "online/ToponInit.h"

#include "engine/core/Log.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "online/AdMediation.h"
#include "online/OnlineServices.h"

namespace qmgame {

void ToponInit::Run(const GlobalData& state) {
  engine::Log::Info("ToponInit sdk");
  const auto ads = OnlineServices::Ads();
  if (!ads) {
    QmLog::Warning("no ad service in use");
    return;
  }
  ads->SetDebugLog(true);
  ads->SetDownloadListener(std::make_shared<ATDownloadListener>());
  ads->Init(state.toponAppId, state.toponAppKey, std::make_shared<InitListener>());
}

}  // namespace qmgame
