#pragma once
// The start screen's account login: a button bound to Login logs the player
// in with the account platform and opens the character-slot screen
// "SelectPlayer". Nothing of the account is stored by the game.
//
// Login:
//  1. asks the platform for the current user;
//  2. with one: "已登录", the profile asked for (not waited for), then
//     "SelectPlayer";
//  3. without: "当前未登录" and the platform's own login; on success
//     "login sucess:" + the user, the profile, "SelectPlayer"; the
//     platform's refusal logs "get AccessToken exception:<code>
//     message:<message>", any other error of this step is dropped;
//  4. an error of steps 1 and 2 logs "判断登陆状态失败： message:" + its text.
// On any error no scene is loaded and the button may be pressed again. One
// login at a time: a press while one is in flight is ignored. A login goes
// on when the start screen is gone (it holds nothing of the component).
// IsLogin only logs the state; getUserInfo logs "user info profile: " + the
// profile's JSON (a failed profile logs nothing). All lines are plain engine
// log lines.
//
//   "onClick": { "target": "StartView", "component": "TaptaoLogin", "method": "Login" }
#include <memory>

#include "engine/core/Component.h"

namespace qmgame {

class AccountPlatform;

class TaptaoLogin : public engine::Behaviour {
 public:
  void Login();
  void IsLogin();
  static void getUserInfo(const std::shared_ptr<AccountPlatform>& platform);

  // Whether a login is under way (the next press is ignored while it is).
  static bool loginInFlight();
  // Forgets a login under way (a fresh run).
  static void Reset();
};

}  // namespace qmgame
