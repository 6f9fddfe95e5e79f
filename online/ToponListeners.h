#pragma once
// The listeners the ad-mediation service is started with. The service may
// call them on any thread: they touch no game state and only write log lines.
//
// InitListener: initSuccess logs "topon SDK initSuccess", initFail(m) logs
// "topon SDK initFail:" + m (through QmLog::Info).
// ATDownloadListener: each download event writes one plain engine log line,
// "Developer <event>------->" + the information's JSON text, then the byte
// counts, the file name and the application name (the placement id is not
// logged).
//
//   auto l = std::make_shared<InitListener>();
//   l->initFail("x");   // "topon SDK initFail:x"
#include <cstdint>
#include <string>

namespace qmgame {

class InitListener {
 public:
  virtual ~InitListener() = default;
  virtual void initSuccess();
  virtual void initFail(const std::string& message);
};

class ATDownloadListener {
 public:
  virtual ~ATDownloadListener() = default;
  virtual void onDownloadStart(const std::string& placementId, const std::string& info, int64_t totalBytes,
                               int64_t currBytes, const std::string& fileName, const std::string& appName);
  virtual void onDownloadUpdate(const std::string& placementId, const std::string& info, int64_t totalBytes,
                                int64_t currBytes, const std::string& fileName, const std::string& appName);
  virtual void onDownloadPause(const std::string& placementId, const std::string& info, int64_t totalBytes,
                               int64_t currBytes, const std::string& fileName, const std::string& appName);
  virtual void onDownloadFail(const std::string& placementId, const std::string& info, int64_t totalBytes,
                              int64_t currBytes, const std::string& fileName, const std::string& appName);
  virtual void onDownloadFinish(const std::string& placementId, const std::string& info, int64_t totalBytes,
                                const std::string& fileName, const std::string& appName);
  virtual void onInstalled(const std::string& placementId, const std::string& info, const std::string& fileName,
                           const std::string& appName);
};

}  // namespace qmgame
