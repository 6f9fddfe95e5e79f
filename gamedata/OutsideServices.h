#pragma once
// The start of the outside services at the global start-up, as the online
// layer provides it: the account platform (whose start also points the cloud
// store's client at our storage server, and puts back the store client's log
// handler) and the ad-mediation service.
//
// The online layer installs one implementation at start-up
// (GlobalData::SetOutsideServices); with none the game plays offline.
//
//   class OnlineStart : public OutsideServices { ... };          // online/
//   GlobalData::SetOutsideServices(std::make_shared<OnlineStart>());
namespace qmgame {

class GlobalData;

class OutsideServices {
 public:
  virtual ~OutsideServices() = default;
  // Puts back the cloud store client's log handler, then starts the account
  // platform unless `state.tapInit`; sets `state.tapInit` once it started.
  // Throws when the platform's start fails (the caller contains it).
  virtual void TapInit(GlobalData& state) = 0;
  // Starts the ad-mediation service (at every call).
  virtual void ToponInit(const GlobalData& state) = 0;
};

}  // namespace qmgame
