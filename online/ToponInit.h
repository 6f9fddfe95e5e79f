#pragma once
// The global start-up's start of the ad-mediation service
// (GlobalData::ToponInit), at every call (a second start-up starts it
// again): the plain engine log line "ToponInit sdk", the service's debug
// logging on, a new ATDownloadListener, then the start with the app id and
// key of the state and a new InitListener. With no service in use it logs
// that and stops.
//
//   ToponInit::Run(GlobalData::GetInstance());
namespace qmgame {

class GlobalData;

class ToponInit {
 public:
  static void Run(const GlobalData& state);
};

}  // namespace qmgame
