// The desktop account platform: nothing before its start, a local profile
// made at the first login and found again by the next run, its profile text,
// and a damaged or unwritable profile file failing with a clear error while
// the file is kept.
#include "OnlineTestSupport.h"

#include "engine/core/FileUtil.h"
#include "online/DesktopAccountPlatform.h"
#include "online/TaptaoLogin.h"

namespace onlinetest {
namespace {

using qmgame::DesktopAccountPlatform;

TEST_F(OnlineTest, TheFirstLoginMakesTheLocalProfileAndTheNextRunFindsIt) {
  DesktopAccountPlatform p;
  EXPECT_TRUE(p.GetCurrentUser()->faulted()) << "not before the start";
  p.Init("cid", "ctoken", "https://store.example");
  auto none = p.GetCurrentUser();
  ASSERT_TRUE(none->isDone());
  ASSERT_FALSE(none->faulted());
  EXPECT_FALSE(none->result());
  EXPECT_TRUE(p.GetProfile()->faulted()) << "no profile before the first login";

  auto first = p.Login();
  ASSERT_TRUE(first->isDone() && !first->faulted());
  EXPECT_EQ(first->result().name, "本机修士");
  const auto text = engine::ReadWholeFile(dataDir_ / "account.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find("ctoken"), std::string::npos) << "the client settings are not kept";

  DesktopAccountPlatform next;  // a new run
  next.Init("", "", "");
  auto again = next.GetCurrentUser();
  ASSERT_TRUE(again->result());
  EXPECT_EQ(again->result()->id, first->result().id);
  EXPECT_EQ(next.Login()->result().id, first->result().id) << "the login finds the same profile";
  const auto profile = next.GetProfile();
  ASSERT_FALSE(profile->faulted());
  EXPECT_NE(profile->result().json.find(first->result().id), std::string::npos);
}

TEST_F(OnlineTest, ADamagedProfileFailsClearlyAndIsKept) {
  WriteFile(dataDir_ / "account.json", "{\"id\": 12");
  DesktopAccountPlatform p;
  p.Init("", "", "");
  auto current = p.GetCurrentUser();
  ASSERT_TRUE(current->faulted());
  EXPECT_NE(current->error().find("damaged"), std::string::npos) << current->error();
  EXPECT_TRUE(p.Login()->faulted());
  EXPECT_EQ(engine::ReadWholeFile(dataDir_ / "account.json").value_or(""), "{\"id\": 12");

  // Through the login button: the state cannot be read, nothing opens.
  qmgame::OnlineServices::SetAccount(std::make_shared<DesktopAccountPlatform>(p));
  engine::LogCapture log;
  qmgame::TaptaoLogin().Login();
  EXPECT_TRUE(log.Contains("判断登陆状态失败： message:the local account file account.json is damaged"));
  Frames(2);
  EXPECT_TRUE(loads.empty());
}

TEST_F(OnlineTest, AProfileThatCannotBeWrittenFailsTheLogin) {
  WriteFile(dataDir_ / "blocker", "a file where the data folder should be");
  engine::Application::SetPersistentDataPath(dataDir_ / "blocker" / "data");
  DesktopAccountPlatform p;
  p.Init("", "", "");
  auto login = p.Login();
  ASSERT_TRUE(login->faulted());
  try {
    std::rethrow_exception(login->exception());
  } catch (const qmgame::AccountError& e) {
    EXPECT_EQ(e.code(), 2);
    EXPECT_NE(std::string(e.what()).find("cannot be saved"), std::string::npos);
  } catch (...) {
    ADD_FAILURE() << "not the platform's own error";
  }
}

}  // namespace
}  // namespace onlinetest
