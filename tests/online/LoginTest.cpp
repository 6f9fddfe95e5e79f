// The start screen's account login against a platform that answers when the
// test says: a current user opens the slot screen without a login, a new one
// logs in first, the platform's refusal is logged once and leaves the start
// screen, a failing profile does not hold the scene change, one login runs
// at a time, and a login outlives the screen that started it.
#include "OnlineTestSupport.h"

#include "engine/core/GameObject.h"
#include "online/TaptaoLogin.h"

namespace onlinetest {
namespace {

using qmgame::TaptaoLogin;

// Tests the login flow as a chain of pending answers: ask for the current user, log in if there is
// none, then ask for the profile and load the slot scene. The fake platform holds each question
// open until the test calls Answer or Refuse, so a test can stop between two steps and check what
// has happened so far. Answers must follow the order of the questions, since a step is asked only
// after the one before it is answered. Scene loads are read through Loads, which runs frames
// first.
class LoginTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // The fake has to be in place before a login is started, since the test answers through this
    // same object.
    qmgame::OnlineServices::SetAccount(platform);
    login = engine::GameObject::Create("StartView")->AddComponent<TaptaoLogin>();
    Frames(1);
  }
  // The scene loads asked for, after the frame that carries them out.
  std::vector<std::string> Loads() {
    Frames(2);
    return loads;
  }
  const AccountUser user{"u-1", "青云"};
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
  TaptaoLogin* login = nullptr;
};

TEST_F(LoginTest, ACurrentUserOpensTheSlotScreenWithoutALogin) {
  engine::LogCapture log;
  login->Login();
  // The flow continues inside this call: the log line and the profile request are checked right
  // after it, with no frame in between.
  FakePlatform::Answer(platform->current, std::optional<AccountUser>(user));
  EXPECT_TRUE(log.Contains("已登录"));
  EXPECT_EQ(platform->logins, 0) << "no login dialog";
  EXPECT_EQ(platform->profileAsks, 1);
  FakePlatform::Answer(platform->profile, AccountProfile{R"({"name":"青云"})"});
  EXPECT_TRUE(log.Contains(R"(user info profile: {"name":"青云"})"));
  EXPECT_EQ(Loads(), std::vector<std::string>{"SelectPlayer"});
  EXPECT_FALSE(TaptaoLogin::loginInFlight());
}

TEST_F(LoginTest, WithoutACurrentUserThePlatformLogsThePlayerInFirst) {
  engine::LogCapture log;
  login->Login();
  FakePlatform::Answer(platform->current, std::optional<AccountUser>());
  EXPECT_TRUE(log.Contains("当前未登录"));
  // An assertion rather than an expectation, because the answer below needs a login that is really
  // pending.
  ASSERT_EQ(platform->logins, 1);
  EXPECT_TRUE(Loads().empty()) << "nothing opens before the login answers";
  FakePlatform::Answer(platform->login, user);
  EXPECT_TRUE(log.Contains("login sucess:青云(u-1)"));
  EXPECT_EQ(platform->profileAsks, 1);
  // The profile request is still unanswered here, and the scene is loaded all the same.
  EXPECT_EQ(Loads(), std::vector<std::string>{"SelectPlayer"});
}

TEST_F(LoginTest, FailuresLogOnceOpenNothingAndTheButtonWorksAgain) {
  struct Case {
    const char* what;
    std::function<void(FakePlatform&)> fail;
    const char* line;  // nullptr: no line at all
  } cases[] = {
      {"the platform refuses the login",
       [](FakePlatform& p) {
         FakePlatform::Answer(p.current, std::optional<AccountUser>());
         FakePlatform::Refuse(p.login, AccountError(7, "x"));
       },
       "get AccessToken exception:7 message:x"},
      {"another error of the login",
       [](FakePlatform& p) {
         FakePlatform::Answer(p.current, std::optional<AccountUser>());
         // Not an AccountError, so there is no code to report; the flow ends without a log line,
         // and the loop checks that the text does not appear.
         FakePlatform::Refuse(p.login, std::runtime_error("dialog closed"));
       },
       nullptr},
      {"asking for the current user fails",
       [](FakePlatform& p) { FakePlatform::Refuse(p.current, std::runtime_error("boom")); },
       "判断登陆状态失败： message:boom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    loads.clear();
    const int asksBefore = platform->currentAsks;
    login->Login();
    c.fail(*platform);
    if (c.line) {
      EXPECT_EQ(Count(log, c.line), 1);
    }
    EXPECT_FALSE(log.Contains("dialog closed"));
    EXPECT_FALSE(log.Contains("login sucess"));
    EXPECT_TRUE(Loads().empty());
    EXPECT_FALSE(TaptaoLogin::loginInFlight());
    login->Login();  // the button may be pressed again
    // One question from each press. Had the failure left the login marked as running, the second
    // press would be ignored and the count would rise by only 1.
    EXPECT_EQ(platform->currentAsks, asksBefore + 2);
    // Ends the second press's login, so that the next case does not start with one in flight.
    FakePlatform::Refuse(platform->current, std::runtime_error("again"));
  }
}

TEST_F(LoginTest, AFailingProfileDoesNotHoldTheSceneChange) {
  engine::LogCapture log;
  login->Login();
  FakePlatform::Answer(platform->current, std::optional<AccountUser>());
  FakePlatform::Answer(platform->login, user);
  FakePlatform::Refuse(platform->profile, AccountError(3, "profile gone"));
  EXPECT_FALSE(log.Contains("user info profile"));
  EXPECT_FALSE(log.Contains("profile gone"));
  EXPECT_EQ(Loads(), std::vector<std::string>{"SelectPlayer"});
}

TEST_F(LoginTest, ASecondPressWhileALoginRunsIsIgnored) {
  login->Login();
  login->Login();
  EXPECT_EQ(platform->currentAsks, 1);
  FakePlatform::Answer(platform->current, std::optional<AccountUser>());
  // The first question is answered by now and the login dialog is pending, so this shows that the
  // guard covers the whole flow and not just its first step.
  login->Login();  // during the platform's own login
  EXPECT_EQ(platform->currentAsks, 1);
  EXPECT_EQ(platform->logins, 1);
  FakePlatform::Answer(platform->login, user);
  EXPECT_EQ(Loads(), std::vector<std::string>{"SelectPlayer"}) << "one login, one scene load";
}

TEST_F(LoginTest, ALoginOutlivesTheStartScreen) {
  login->Login();
  // Destroyed while the first question is open, so the remaining steps have to manage without the
  // component. `login` must not be used after this.
  engine::DestroyImmediate(login->gameObject());
  FakePlatform::Answer(platform->current, std::optional<AccountUser>());
  FakePlatform::Answer(platform->login, user);
  EXPECT_EQ(Loads(), std::vector<std::string>{"SelectPlayer"});
}

TEST_F(LoginTest, IsLoginOnlyLogsTheState) {
  struct Case {
    std::function<void(FakePlatform&)> answer;
    const char* line;
  } cases[] = {
      {[this](FakePlatform& p) { FakePlatform::Answer(p.current, std::optional<AccountUser>(user)); }, "已登录"},
      {[](FakePlatform& p) { FakePlatform::Answer(p.current, std::optional<AccountUser>()); }, "当前未登录"},
      {[](FakePlatform& p) { FakePlatform::Refuse(p.current, std::runtime_error("down")); },
       "判断登陆状态失败： message:down"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    login->IsLogin();
    c.answer(*platform);
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
  }
  // Checked after all three cases: even the answer without a user must not start a login.
  EXPECT_EQ(platform->logins, 0);
  EXPECT_TRUE(Loads().empty());
}

}  // namespace
}  // namespace onlinetest
