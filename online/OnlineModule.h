#pragma once
// The online services: the start-up of the account platform and the ad
// service (TapInit, ToponInit), the account login (TaptaoLogin), and the
// services in use (OnlineServices, chosen from "online.json").
//
// InstallOnline() registers TaptaoLogin for scene files and the methods its
// button binds ("Login", "IsLogin"), hands the start-up to GlobalData
// (GlobalData::SetOutsideServices) and adds the "online" section of the
// state dump. Called once per fresh engine; each call forgets the services
// chosen before, so the next run chooses them from its own data folder.
namespace qmgame {

void InstallOnline();

}  // namespace qmgame
