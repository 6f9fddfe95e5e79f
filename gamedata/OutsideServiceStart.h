#pragma once
// Starting the outside services for the game state: the settings read from
// "online.json" in the persistent-data folder, the start of the account
// platform (once a run) and of the ad-mediation service (on every start-up),
// and the cloud store client's log handler, put back at every start-up.
// GlobalData's TapInit and ToponInit call these.
//
//   OutsideServiceStart::ReadSettings(state);         // when the state is made
//   OutsideServiceStart::StartAccountPlatform(state); // GlobalData::TapInit
#include <memory>

#include "gamedata/OutsideServices.h"

namespace qmgame {

class GlobalData;

class OutsideServiceStart {
 public:
  // The online layer installs its services once at start-up; null plays offline.
  static void SetServices(std::shared_ptr<OutsideServices> services);

  // Fills the state's five outside-service settings from "online.json"; a
  // missing file leaves them empty, a damaged one is reported without
  // quoting it (it holds secrets).
  static void ReadSettings(GlobalData& state);

  // Installs the storage log handler, then starts the account platform
  // unless it was started in this run or is not configured. An error of the
  // platform's start is not caught (`tapInit` stays false then).
  static void StartAccountPlatform(GlobalData& state);
  // Starts the ad-mediation service with debug logging and both listeners,
  // when it is configured.
  static void StartAdMediation(const GlobalData& state);

  // Level 0, 1, 2 become "[DEBUG] ", "[WARNING] ", "[ERROR] " + local date
  // and time + " " + message + "\n", any other level the message alone; the
  // line goes to QmLog::Log. Made once.
  static const StorageLogHandler& storageLogHandler();
};

}  // namespace qmgame
