#pragma once
// The outside services the game starts at its global start-up: the account
// platform (whose start also points the cloud store's client at our storage
// server), the cloud store client's log handler, and the ad-mediation
// service, whose callbacks only write log lines.
//
// OutsideServices is what the online layer implements and installs once at
// start-up (OutsideServiceStart::SetServices); with none the game plays
// offline. The listeners are handed to the ad-mediation service, which may
// call them on any thread: they touch no game state and only log.
//
//   auto services = std::make_shared<TapAndTopon>();   // from online/
//   OutsideServiceStart::SetServices(services);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qmgame {

// The cloud store client's log handler: a level (0 debug, 1 warning, 2
// error) and the message.
using StorageLogHandler = std::function<void(int level, const std::string& message)>;

// Listener of the ad-mediation service's start.
class AdInitListener {
 public:
  void initSuccess();
  void initFail(const std::string& message);
};

// Listener of the ad-mediation service's download events. `info` is the JSON
// text of the callback information; the placement id is not logged.
class AdDownloadListener {
 public:
  void onDownloadStart(const std::string& placementId, const std::string& info, int64_t totalBytes,
                       int64_t currBytes, const std::string& fileName, const std::string& appName);
  void onDownloadUpdate(const std::string& placementId, const std::string& info, int64_t totalBytes,
                        int64_t currBytes, const std::string& fileName, const std::string& appName);
  void onDownloadPause(const std::string& placementId, const std::string& info, int64_t totalBytes,
                       int64_t currBytes, const std::string& fileName, const std::string& appName);
  void onDownloadFail(const std::string& placementId, const std::string& info, int64_t totalBytes,
                      int64_t currBytes, const std::string& fileName, const std::string& appName);
  void onDownloadFinish(const std::string& placementId, const std::string& info, int64_t totalBytes,
                        const std::string& fileName, const std::string& appName);
  void onInstalled(const std::string& placementId, const std::string& info, const std::string& fileName,
                   const std::string& appName);
};

// The account platform, the cloud store's client and the ad-mediation
// service, as the online layer provides them.
class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // Replaces the cloud store client's log handler.
  virtual void SetStorageLogHandler(const StorageLogHandler& handler) = 0;
  // Starts the account platform (mainland-China region); throws on failure.
  virtual void StartAccountPlatform(const std::string& clientId, const std::string& clientToken,
                                    const std::string& serverUrl) = 0;
  virtual void SetAdDebugLog(bool on) = 0;
  virtual void AddAdDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
  virtual void StartAdMediation(const std::string& appId, const std::string& appKey,
                                std::shared_ptr<AdInitListener> listener) = 0;
};

}  // namespace qmgame
