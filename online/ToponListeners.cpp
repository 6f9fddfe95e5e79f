/*
 * Turns the ad service's start and download callbacks into log lines and does nothing else: no
 * state is kept and no failure is acted on. The start results go through QmLog, while the download
 * events share DownloadLine, which writes one engine log entry of several text lines.
 */
#include "online/ToponListeners.h"

#include "engine/core/Log.h"
#include "foundation/QmLog.h"

namespace qmgame {

void InitListener::initSuccess() { QmLog::Info("topon SDK initSuccess"); }

void InitListener::initFail(const std::string& message) { QmLog::Info("topon SDK initFail:" + message); }

namespace {
// A null pointer leaves that count out, whereas a count of 0 is still printed. For
// onDownloadUpdate with info "x", 100 and 40 bytes, file "f" and app "A", the text is "Developer
// onDownloadUpdate------->x", then ", totalBytes: 100, currBytes:40", then ", fileName: f,
// appName: A".
void DownloadLine(const char* event, const std::string& info, const int64_t* totalBytes, const int64_t* currBytes,
                  const std::string& fileName, const std::string& appName) {
  std::string line = std::string("Developer ") + event + "------->" + info;
  if (totalBytes) line += "\n, totalBytes: " + std::to_string(*totalBytes);
  if (currBytes) line += ", currBytes:" + std::to_string(*currBytes);
  line += "\n, fileName: " + fileName + ", appName: " + appName;
  engine::Log::Info(line);
}
}  // namespace

// The unnamed first argument is left out of the line, here and in the callbacks below.
void ATDownloadListener::onDownloadStart(const std::string&, const std::string& info, int64_t totalBytes,
                                         int64_t currBytes, const std::string& fileName, const std::string& appName) {
  DownloadLine("onDownloadStart", info, &totalBytes, &currBytes, fileName, appName);
}
void ATDownloadListener::onDownloadUpdate(const std::string&, const std::string& info, int64_t totalBytes,
                                          int64_t currBytes, const std::string& fileName, const std::string& appName) {
  DownloadLine("onDownloadUpdate", info, &totalBytes, &currBytes, fileName, appName);
}
void ATDownloadListener::onDownloadPause(const std::string&, const std::string& info, int64_t totalBytes,
                                         int64_t currBytes, const std::string& fileName, const std::string& appName) {
  DownloadLine("onDownloadPause", info, &totalBytes, &currBytes, fileName, appName);
}
void ATDownloadListener::onDownloadFail(const std::string&, const std::string& info, int64_t totalBytes,
                                        int64_t currBytes, const std::string& fileName, const std::string& appName) {
  DownloadLine("onDownloadFail", info, &totalBytes, &currBytes, fileName, appName);
}
void ATDownloadListener::onDownloadFinish(const std::string&, const std::string& info, int64_t totalBytes,
                                          const std::string& fileName, const std::string& appName) {
  // This callback receives no current byte count, so null drops that part.
  DownloadLine("onDownloadFinish", info, &totalBytes, nullptr, fileName, appName);
}
void ATDownloadListener::onInstalled(const std::string&, const std::string& info, const std::string& fileName,
                                     const std::string& appName) {
  // No sizes are given on install, so the line goes straight from info to the file name.
  DownloadLine("onInstalled", info, nullptr, nullptr, fileName, appName);
}

}  // namespace qmgame
