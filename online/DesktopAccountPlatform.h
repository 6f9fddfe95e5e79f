#pragma once
// The account platform of a desktop build: no account service, but a local
// profile, "account.json" in the persistent-data folder. The first login
// makes it (an id, the name "本机修士" and the day it was made); from then on
// it is the current user. It answers every request at once (the task is
// done when returned). The client settings it is started with are not used
// and never written anywhere.
//
// Errors: a request before the start fails; a damaged profile file fails the
// request with a clear error and is left as it is; a profile that cannot be
// written fails the login with an AccountError.
//
//   DesktopAccountPlatform p;
//   p.Init(id, token, url);
//   auto user = p.Login();   // done; user->result().name == "本机修士"
#include <filesystem>

#include "online/AccountPlatform.h"

namespace qmgame {

class DesktopAccountPlatform : public AccountPlatform {
 public:
  static constexpr const char* kFileName = "account.json";
  static constexpr const char* kUserName = "本机修士";

  void Init(const std::string& clientId, const std::string& clientToken, const std::string& serverUrl) override;
  std::shared_ptr<engine::Task<std::optional<AccountUser>>> GetCurrentUser() override;
  std::shared_ptr<engine::Task<AccountUser>> Login() override;
  std::shared_ptr<engine::Task<AccountProfile>> GetProfile() override;

  bool started() const { return started_; }
  static std::filesystem::path profilePath();

 private:
  bool started_ = false;
};

}  // namespace qmgame
