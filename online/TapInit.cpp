/*
 * Formats the store client's log lines and starts the account platform at most once per state. The
 * handler goes in before the tapInit test, so repeated calls still restore it.
 */
#include "online/TapInit.h"

#include "engine/core/DateTime.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "online/AccountPlatform.h"
#include "online/OnlineServices.h"

namespace qmgame {

const StorageLogHandler& TapInit::storageLogHandler() {
  static const StorageLogHandler handler = [](int level, const std::string& message) {
    static const char* const tags[] = {"[DEBUG] ", "[WARNING] ", "[ERROR] "};
    // Guards the index into tags: level 3 or -1 goes out without tag, time or newline.
    if (level < 0 || level > 2) {
      QmLog::Log(message);
      return;
    }
    const std::string now = engine::DateTime::Now().Format("%Y/%m/%d %H:%M:%S");
    QmLog::Log(std::string(tags[level]) + now + " " + message + "\n");
  };
  return handler;
}

void TapInit::Run(GlobalData& state) {
  StorageClientLog::SetHandler(storageLogHandler());
  if (state.tapInit) return;
  // Returning here leaves tapInit false, so a later call looks for a platform again.
  const auto platform = OnlineServices::Account();
  if (!platform) {
    QmLog::Warning("no account platform in use; playing offline");
    return;
  }
  platform->Init(state.tapAppid, state.tapAppkey, state.tapBaseUrl);
  state.tapInit = true;
  QmLog::Info("taptap init");
}

}  // namespace qmgame
