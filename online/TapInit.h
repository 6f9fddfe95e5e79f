#pragma once
// The global start-up's start of the account platform (GlobalData::TapInit):
//  1. put back the cloud store client's log handler (at every call, so each
//     start-up replaces the one the arena storage installs): level 0, 1, 2
//     give "[DEBUG] ", "[WARNING] ", "[ERROR] " + local date and time + " " +
//     message + "\n", any other level the message alone, through QmLog::Log;
//  2. unless `tapInit`: start the platform with the client id, client token
//     and server address of the state, set `tapInit` and log "taptap init".
// A failed start throws (GlobalData's start-up contains it; `tapInit` stays
// false). With no platform in use it logs that the game plays offline.
//
//   TapInit::Run(GlobalData::GetInstance());
#include "online/StorageClientLog.h"

namespace qmgame {

class GlobalData;

class TapInit {
 public:
  static void Run(GlobalData& state);
  // The handler of step 1, made once.
  static const StorageLogHandler& storageLogHandler();
};

}  // namespace qmgame
