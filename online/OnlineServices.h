#pragma once
// The outside services in use: the account platform and the ad-mediation
// service, chosen from "online.json" in the persistent-data folder the first
// time they are asked for:
//   { "accountPlatform": "desktop" | "none", "adMediation": "desktop" | "none", ... }
// A missing choice (or file) is "desktop": a desktop build has no other.
// "none" leaves that service out (the game then plays offline). The other
// members of the file are the services' settings (GlobalData reads them).
//
// OnlineStart is the start-up's way in (gamedata's OutsideServices):
// TapInit::Run and ToponInit::Run.
//
//   OnlineServices::SetAccount(std::make_shared<FakePlatform>());   // tests
//   auto platform = OnlineServices::Account();                       // null: none in use
#include <memory>
#include <string>

#include "gamedata/OutsideServices.h"

namespace qmgame {

class AccountPlatform;
class AdMediation;

class OnlineServices {
 public:
  static std::shared_ptr<AccountPlatform> Account();
  static std::shared_ptr<AdMediation> Ads();
  // Puts a service in place of the chosen one (null: none).
  static void SetAccount(std::shared_ptr<AccountPlatform> platform);
  static void SetAds(std::shared_ptr<AdMediation> ads);
  // What "online.json" chose ("desktop", "none"), or "" before the choice.
  static std::string accountKind();
  static std::string adsKind();
  // Forgets the services, so the next ask chooses again (a fresh run).
  static void Reset();
};

class OnlineStart : public OutsideServices {
 public:
  void TapInit(GlobalData& state) override;
  void ToponInit(const GlobalData& state) override;
};

}  // namespace qmgame
