#pragma once
// Starting the outside services for the game state: the settings read from
// "online.json" in the persistent-data folder, and the two starts of
// GlobalData::Init handed to the online layer's OutsideServices. A failed
// start of the account platform is contained here: it is logged (without
// the settings, which are secrets) and the start-up goes on; `tapInit` stays
// false, so the next start-up tries again.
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

  // The online layer's TapInit, its failure logged and contained.
  static void StartAccountPlatform(GlobalData& state);
  // The online layer's ToponInit.
  static void StartAdMediation(const GlobalData& state);
};

}  // namespace qmgame
