#pragma once
// The ad-mediation service of a desktop build: there are no ads on a
// desktop. It keeps what it is given, says in the log that it is the desktop
// stand-in, and reports every start as a success to its start listener
// ("topon SDK initSuccess"); it never calls the download listener.
//
//   ads.Init(appId, appKey, std::make_shared<InitListener>());
#include <memory>

#include "online/AdMediation.h"

namespace qmgame {

class DesktopAdMediation : public AdMediation {
 public:
  void SetDebugLog(bool on) override { debugLog_ = on; }
  void SetDownloadListener(std::shared_ptr<ATDownloadListener> listener) override { download_ = std::move(listener); }
  void Init(const std::string& appId, const std::string& appKey, std::shared_ptr<InitListener> listener) override;

  bool debugLog() const { return debugLog_; }
  int starts() const { return starts_; }

 private:
  bool debugLog_ = false;
  int starts_ = 0;
  std::shared_ptr<ATDownloadListener> download_;
  std::shared_ptr<InitListener> init_;
};

}  // namespace qmgame
