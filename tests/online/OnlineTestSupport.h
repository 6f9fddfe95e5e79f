/*
 * The fakes turn each outside call into something a test can steer: the account fake returns an
 * unfinished task and keeps the same task in a queue, and the ad fake stores the listeners it is
 * given. A test runs game code, then finishes tasks through Answer or Refuse, or calls a stored
 * listener itself. The fixture resets process-wide state on both sides of a test, because the
 * engine, the services and the game data are reached through statics. Its set-up order matters:
 * the data folder must be in place before the online layer is installed, since the services are
 * chosen from a file in it.
 */
#pragma once
// Shared fixture of the online tests: a fresh engine and game state with the
// online layer installed, a fresh data folder, and fakes of the account
// platform and the ad service that answer when the test says so and fail on
// demand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "gamedata/GlobalData.h"
#include "online/AccountPlatform.h"
#include "online/AdMediation.h"
#include "online/OnlineModule.h"
#include "online/OnlineServices.h"
#include "online/StorageClientLog.h"

namespace onlinetest {

using qmgame::AccountError;
using qmgame::AccountProfile;
using qmgame::AccountUser;

// An account platform whose answers wait in queues until the test gives them.
class FakePlatform : public qmgame::AccountPlatform {
 public:
  using UserTask = engine::Task<std::optional<AccountUser>>;
  using LoginTask = engine::Task<AccountUser>;
  using ProfileTask = engine::Task<AccountProfile>;

  // inits counts failed attempts too. failInits is the number of coming Init calls that throw:
  // with 1, the first call throws and the second succeeds, leaving inits at 2.
  int inits = 0, failInits = 0;
  int currentAsks = 0, logins = 0, profileAsks = 0;
  // Each queue shares its tasks with the code that asked, so finishing the task at the front is
  // what the asker sees. Several requests may wait at once, and they are finished in the order
  // they were made.
  std::deque<std::shared_ptr<UserTask>> current;
  std::deque<std::shared_ptr<LoginTask>> login;
  std::deque<std::shared_ptr<ProfileTask>> profile;

  void Init(const std::string&, const std::string&, const std::string&) override {
    ++inits;
    if (failInits > 0) {
      --failInits;
      throw std::runtime_error("platform unreachable");
    }
  }
  std::shared_ptr<UserTask> GetCurrentUser() override {
    ++currentAsks;
    current.push_back(std::make_shared<UserTask>());
    return current.back();
  }
  std::shared_ptr<LoginTask> Login() override {
    ++logins;
    login.push_back(std::make_shared<LoginTask>());
    return login.back();
  }
  std::shared_ptr<ProfileTask> GetProfile() override {
    ++profileAsks;
    profile.push_back(std::make_shared<ProfileTask>());
    return profile.back();
  }
  // Answers the oldest waiting request of a queue.
  template <class T, class V>
  static void Answer(std::deque<std::shared_ptr<T>>& q, V value) {
    // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
    // front() from being called on an empty queue.
    ASSERT_FALSE(q.empty());
    auto t = q.front();
    // The task leaves the queue before it is finished, so a new request made from within Succeed
    // would not be mixed up with the one being answered.
    q.pop_front();
    t->Succeed(std::move(value));
  }
  template <class T, class E>
  static void Refuse(std::deque<std::shared_ptr<T>>& q, E error) {
    ASSERT_FALSE(q.empty());
    auto t = q.front();
    q.pop_front();
    // make_exception_ptr stores the static type E, so pass the concrete error type; an error
    // passed through a base reference would be sliced.
    t->Fail(std::make_exception_ptr(std::move(error)));
  }
};

// An ad service that records its calls; the test calls its listeners.
class FakeAds : public qmgame::AdMediation {
 public:
  int starts = 0, downloadListeners = 0;
  bool debugLog = false;
  std::string appId, appKey;
  std::shared_ptr<qmgame::InitListener> initListener;
  std::shared_ptr<qmgame::ATDownloadListener> downloadListener;
  void SetDebugLog(bool on) override { debugLog = on; }
  // Listeners are only stored here, so nothing is reported until a test calls them. The counter
  // tells a second registration from a first one that is merely still held.
  void SetDownloadListener(std::shared_ptr<qmgame::ATDownloadListener> l) override {
    ++downloadListeners;
    downloadListener = std::move(l);
  }
  void Init(const std::string& id, const std::string& key, std::shared_ptr<qmgame::InitListener> l) override {
    ++starts;
    appId = id, appKey = key;
    initListener = std::move(l);
  }
};

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run in parallel out of each other's
    // folders.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qm-online-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    // A folder left by an aborted run with the same process id would otherwise bring in an old
    // online.json.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_);
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    engine::Resources::SetAssetRoot(QM_ASSET_DIR);
    // The game's start-up switches the engine log off, so it has to be on again before a test can
    // capture lines.
    engine::Log::SetEnabled(true);
    qmgame::GlobalData::ResetForTests();
    qmgame::InstallOnline();
    // The callback writes into this fixture object, so it must not fire after the fixture is gone.
    loadsId_ = engine::Engine::Get().scenes().AddSceneLoaded(
        [this](engine::Scene& s, engine::LoadSceneMode) { loads.push_back(s.name()); });
  }
  void TearDown() override {
    engine::Engine::Reset();
    qmgame::OnlineServices::Reset();
    qmgame::StorageClientLog::SetHandler(nullptr);
    qmgame::GlobalData::SetOutsideServices(nullptr);
    qmgame::GlobalData::ResetForTests();
    engine::Log::SetEnabled(true);
    // A fixed clock set by one test would otherwise carry over into the next one in the same
    // process.
    engine::DateTime::SetFixedNow(std::nullopt);
    engine::Application::SetPersistentDataPath({});
    std::error_code ec;
    // The error_code overload keeps a folder that can't be removed from throwing out of the
    // tear-down.
    std::filesystem::remove_all(dataDir_, ec);
  }
  // The temporary stream closes at the end of the statement, so the file is complete when the call
  // returns. An existing file is overwritten, and binary mode leaves line ends as given.
  void WriteFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Tick(0.02f);
  }
  static std::vector<std::string> Texts(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines()) out.push_back(l.text);
    return out;
  }
  // Counts lines, not occurrences: a line that holds the fragment twice adds one.
  static int Count(const engine::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const auto& t : Texts(log)) n += t.find(fragment) != std::string::npos;
    return n;
  }

  std::filesystem::path dataDir_;
  std::vector<std::string> loads;  // scenes loaded, in order
  int loadsId_ = 0;
};

}  // namespace onlinetest
