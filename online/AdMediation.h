#pragma once
// The ad-mediation service as the game uses it: debug logging, a download
// listener and a start with the game's app id and key, reported to the start
// listener (initSuccess or initFail). The service keeps the listeners it is
// given and may call them on any thread.
//
// Implementations: DesktopAdMediation (no ads; it only reports its start),
// and fakes in tests. OnlineServices holds the one in use.
//
//   ads->SetDebugLog(true);
//   ads->Init(appId, appKey, std::make_shared<InitListener>());
#include <memory>
#include <string>

#include "online/ToponListeners.h"

namespace qmgame {

class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual void SetDebugLog(bool on) = 0;
  virtual void SetDownloadListener(std::shared_ptr<ATDownloadListener> listener) = 0;
  virtual void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<InitListener> listener) = 0;
};

}  // namespace qmgame
