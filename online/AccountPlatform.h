#pragma once
// The account platform as the game uses it: started once with the game's
// client settings, then asked for the current user, for an interactive login
// and for the user's profile. Every request answers through an engine Task
// completed on the main thread; a platform's own refusal fails the task with
// an AccountError (a code and a message), anything else with another
// exception.
//
// Implementations: DesktopAccountPlatform (a local profile in the data
// folder), and fakes in tests. OnlineServices holds the one in use.
//
//   auto user = OnlineServices::Account()->GetCurrentUser();
//   user->OnCompleted([user] { if (!user->faulted() && user->result()) ... });
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Tasks.h"

namespace qmgame {

struct AccountUser {
  std::string id;
  std::string name;
  // The text form written to the log: "name(id)".
  std::string ToString() const { return name + "(" + id + ")"; }
};

struct AccountProfile {
  std::string json;  // the profile as JSON text
};

// The platform's own error.
class AccountError : public std::runtime_error {
 public:
  AccountError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

class AccountPlatform {
 public:
  virtual ~AccountPlatform() = default;
  // Starts the platform (mainland-China region); throws on failure.
  virtual void Init(const std::string& clientId, const std::string& clientToken, const std::string& serverUrl) = 0;
  // The user logged in on this device, or none.
  virtual std::shared_ptr<engine::Task<std::optional<AccountUser>>> GetCurrentUser() = 0;
  // The platform's own login, with whatever it shows the player.
  virtual std::shared_ptr<engine::Task<AccountUser>> Login() = 0;
  virtual std::shared_ptr<engine::Task<AccountProfile>> GetProfile() = 0;
};

// A task finished at once, for implementations that answer immediately.
template <class R>
std::shared_ptr<engine::Task<R>> DoneTask(R r) {
  auto t = std::make_shared<engine::Task<R>>();
  t->Succeed(std::move(r));
  return t;
}
template <class R, class E>
std::shared_ptr<engine::Task<R>> FailedTask(E error) {
  auto t = std::make_shared<engine::Task<R>>();
  t->Fail(std::make_exception_ptr(std::move(error)));
  return t;
}

}  // namespace qmgame
