#include "online/TaptaoLogin.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "online/AccountPlatform.h"
#include "online/OnlineServices.h"

namespace qmgame {
namespace {

bool g_inFlight = false;  // main thread only

void Line(const std::string& text) { engine::Log::Info(text); }

void StateFailed(const std::string& error) { Line("判断登陆状态失败： message:" + error); }

void OpenSlots() { engine::Engine::Get().scenes().LoadScene("SelectPlayer"); }

// The failure of a task as an exception to catch by type.
template <class T>
[[noreturn]] void Rethrow(const engine::Task<T>& task) {
  if (task.exception()) std::rethrow_exception(task.exception());
  throw std::runtime_error(task.error());
}

// Continuations hold their task weakly (whoever completes it holds it) and
// take the platform anew: nothing is kept alive by a login waiting forever.
template <class T, class F>
void WhenDone(const std::shared_ptr<engine::Task<T>>& task, F then) {
  task->OnCompleted([weak = std::weak_ptr<engine::Task<T>>(task), then] {
    if (auto t = weak.lock()) then(*t);
  });
}

void FinishInteractiveLogin(const engine::Task<AccountUser>& login) {
  try {
    if (login.faulted()) Rethrow(login);
    Line("login sucess:" + login.result().ToString());
    TaptaoLogin::getUserInfo(OnlineServices::Account());
    OpenSlots();
  } catch (const AccountError& e) {
    Line("get AccessToken exception:" + std::to_string(e.code()) + " message:" + e.what());
  } catch (...) {
    // Not the platform's own error: dropped, the start screen stays.
  }
  g_inFlight = false;
}

void AfterCurrentUser(const engine::Task<std::optional<AccountUser>>& current) {
  const auto platform = OnlineServices::Account();
  try {
    if (current.faulted()) Rethrow(current);
    if (!platform) throw std::runtime_error("no account platform in use");
    if (current.result()) {
      Line("已登录");
      TaptaoLogin::getUserInfo(platform);
      OpenSlots();
      g_inFlight = false;
      return;
    }
  } catch (const std::exception& e) {
    StateFailed(e.what());
    g_inFlight = false;
    return;
  } catch (...) {
    StateFailed("unknown error");
    g_inFlight = false;
    return;
  }
  Line("当前未登录");
  std::shared_ptr<engine::Task<AccountUser>> login;
  try {
    login = platform->Login();
  } catch (...) {
    g_inFlight = false;  // the login did not start: dropped as step 3's errors are
    return;
  }
  WhenDone(login, FinishInteractiveLogin);
}

}  // namespace

bool TaptaoLogin::loginInFlight() { return g_inFlight; }
void TaptaoLogin::Reset() { g_inFlight = false; }

void TaptaoLogin::Login() {
  if (g_inFlight) return;  // a second press while one runs
  const auto platform = OnlineServices::Account();
  if (!platform) {
    StateFailed("no account platform in use");
    return;
  }
  g_inFlight = true;
  std::shared_ptr<engine::Task<std::optional<AccountUser>>> current;
  try {
    current = platform->GetCurrentUser();
  } catch (const std::exception& e) {
    StateFailed(e.what());
    g_inFlight = false;
    return;
  }
  WhenDone(current, AfterCurrentUser);
}

void TaptaoLogin::IsLogin() {
  const auto platform = OnlineServices::Account();
  if (!platform) {
    StateFailed("no account platform in use");
    return;
  }
  try {
    WhenDone(platform->GetCurrentUser(), [](const engine::Task<std::optional<AccountUser>>& current) {
      if (current.faulted())
        StateFailed(current.error());
      else
        Line(current.result() ? "已登录" : "当前未登录");
    });
  } catch (const std::exception& e) {
    StateFailed(e.what());
  }
}

void TaptaoLogin::getUserInfo(const std::shared_ptr<AccountPlatform>& platform) {
  if (!platform) return;
  try {
    WhenDone(platform->GetProfile(), [](const engine::Task<AccountProfile>& profile) {
      if (!profile.faulted()) Line("user info profile: " + profile.result().json);
    });
  } catch (...) {
    // A profile that cannot be asked for ends here, without a line.
  }
}

}  // namespace qmgame
