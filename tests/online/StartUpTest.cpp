// The outside services' start at the global start-up: the account platform
// once a run, the ad service at every start-up with its listeners, the cloud
// store client's log handler put back each time, a failed platform start
// contained and tried again, and the services chosen from "online.json".
#include "OnlineTestSupport.h"

#include "engine/core/Time.h"
#include "online/DesktopAccountPlatform.h"
#include "online/TapInit.h"
#include "online/ToponListeners.h"

namespace onlinetest {
namespace {

using qmgame::GlobalData;
using qmgame::OnlineServices;

class StartUpTest : public OnlineTest {
 protected:
  // The base set-up installs the online layer, which chooses services of its own, so the fakes
  // have to be put in afterwards or they would be replaced.
  void SetUp() override {
    OnlineTest::SetUp();
    OnlineServices::SetAccount(platform);
    OnlineServices::SetAds(ads);
  }
  // Both fakes exist before SetUp runs, and googletest builds a new fixture object for each test,
  // so their counters start at zero.
  std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
};

TEST_F(StartUpTest, TwoStartUpsStartThePlatformOnceAndTheAdServiceTwice) {
  WriteFile(dataDir_ / "online.json",
            R"({"tapAppid":"cid","tapAppkey":"ctoken","tapBaseUrl":"https://store.example","toponAppId":"aid","toponAppKey":"akey"})");
  // The file is written after the fixture's InstallOnline, so the ids checked below must be read
  // later than that, by the new instance or its Init.
  GlobalData::ResetForTests();
  GlobalData& g = GlobalData::GetInstance();
  engine::LogCapture log;
  g.Init();
  EXPECT_TRUE(log.Contains("taptap init"));
  EXPECT_TRUE(log.Contains("ToponInit sdk"));
  // Init ends with the engine log off. That is why the log is switched on again before each
  // further step whose lines are to be captured.
  EXPECT_FALSE(engine::Log::IsEnabled());

  qmgame::StorageClientLog::SetHandler([](int, const std::string&) {});  // the arena storage's own
  engine::Log::SetEnabled(true);
  g.Init();
  EXPECT_TRUE(g.tapInit);
  // The platform stays at one start because the first succeeded, while the ad service and its
  // download listener are set up by both Init calls.
  EXPECT_EQ(platform->inits, 1);
  EXPECT_EQ(ads->starts, 2);
  EXPECT_EQ(ads->downloadListeners, 2);
  EXPECT_TRUE(ads->debugLog);
  EXPECT_EQ(ads->appId, "aid");
  EXPECT_EQ(ads->appKey, "akey");
  ASSERT_TRUE(ads->initListener);

  // The start-up's handler is back in place of the arena storage's.
  engine::Log::SetEnabled(true);
  // A fixed time makes the stamp exact, and its one-digit parts show the zero padding: month 3
  // becomes 03 and 9:5:7 becomes 09:05:07.
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 10, 9, 5, 7));
  log.Clear();
  qmgame::StorageClientLog::Write(2, "c");
  EXPECT_TRUE(log.Contains("[ERROR] 2026/03/10 09:05:07 c\n"));
  EXPECT_FALSE(log.Contains("ctoken")) << "no secret in any line";
}

TEST_F(StartUpTest, TheAdServiceListenersOnlyLog) {
  GlobalData::GetInstance().Init();
  engine::Log::SetEnabled(true);
  // The listeners are called directly below, so a missing one has to end the test here.
  ASSERT_TRUE(ads->initListener && ads->downloadListener);
  // The capture begins after Init, so the start-up's own lines stay out of the count and each
  // listener call must add exactly one line.
  engine::LogCapture log;
  ads->initListener->initSuccess();
  ads->initListener->initFail("x");
  ads->downloadListener->onDownloadStart("p1", R"({"k":1})", 100, 40, "f.apk", "app");
  ads->downloadListener->onDownloadUpdate("p1", "{}", 100, 60, "f.apk", "app");
  ads->downloadListener->onDownloadPause("p1", "{}", 100, 60, "f.apk", "app");
  ads->downloadListener->onDownloadFail("p1", "{}", 100, 60, "f.apk", "app");
  // This size does not fit in 32 bits: cut down to them it would print as 705032704, so the check
  // shows that the total is carried in a wider type.
  ads->downloadListener->onDownloadFinish("p1", "{}", 5000000000, "f.apk", "app");
  ads->downloadListener->onInstalled("p1", "{}", "f.apk", "app");
  const std::vector<std::string> want = {
      "topon SDK initSuccess",
      "topon SDK initFail:x",
      "Developer onDownloadStart------->{\"k\":1}\n, totalBytes: 100, currBytes:40\n, fileName: f.apk, appName: app",
      "Developer onDownloadUpdate------->{}\n, totalBytes: 100, currBytes:60\n, fileName: f.apk, appName: app",
      "Developer onDownloadPause------->{}\n, totalBytes: 100, currBytes:60\n, fileName: f.apk, appName: app",
      "Developer onDownloadFail------->{}\n, totalBytes: 100, currBytes:60\n, fileName: f.apk, appName: app",
      "Developer onDownloadFinish------->{}\n, totalBytes: 5000000000\n, fileName: f.apk, appName: app",
      "Developer onInstalled------->{}\n, fileName: f.apk, appName: app",
  };
  const auto texts = Texts(log);
  // Equal sizes are asserted first because the loop indexes both lists with the same i.
  ASSERT_EQ(texts.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NE(texts[i].find(want[i]), std::string::npos) << texts[i];
  // initFail's message follows the colon directly, nothing in between.
  EXPECT_NE(texts[1].find("----topon SDK initFail:x"), std::string::npos) << texts[1];
}

TEST_F(StartUpTest, TheStorageLogHandlerTagsTheThreeLevels) {
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 10, 9, 5, 7));
  // The handler is taken straight from TapInit, so the levels are checked without running a
  // start-up.
  const auto& handler = qmgame::TapInit::storageLogHandler();
  struct Case {
    int level;
    const char* want;
  } cases[] = {{0, "[DEBUG] 2026/03/10 09:05:07 m\n"},
               {1, "[WARNING] 2026/03/10 09:05:07 m\n"},
               {2, "[ERROR] 2026/03/10 09:05:07 m\n"},
               {3, "m"},
               {-1, "m"}};
  for (const Case& c : cases) {
    // A new capture for each level lets the size check prove one line per call.
    engine::LogCapture log;
    handler(c.level, "m");
    const auto texts = Texts(log);
    ASSERT_EQ(texts.size(), 1u) << c.level;
    EXPECT_NE(texts[0].find(c.want), std::string::npos) << texts[0];
    // For 3 and -1 the wanted fragment is just "m", which a stamped line would contain as well, so
    // the absence of a stamp is checked separately.
    if (c.level > 2 || c.level < 0) {
      EXPECT_EQ(texts[0].find("] 2026"), std::string::npos) << "the message alone";
    }
  }
}

TEST_F(StartUpTest, AFailedPlatformStartIsContainedAndTriedAgainAtTheNextStartUp) {
  // One failure is enough for both halves: the first Init meets the exception, and the second
  // finds the counter at zero and succeeds.
  platform->failInits = 1;
  GlobalData& g = GlobalData::GetInstance();
  engine::LogCapture log;
  EXPECT_NO_THROW(g.Init());
  // tapInit stays false after a failure, and the second Init is expected to start the platform
  // again.
  EXPECT_FALSE(g.tapInit);
  EXPECT_EQ(ads->starts, 1) << "the ad service starts all the same";
  EXPECT_FALSE(engine::Log::IsEnabled()) << "and the engine log goes off";
  EXPECT_TRUE(log.Contains("account platform did not start (platform unreachable)"));
  EXPECT_FALSE(log.Contains("taptap init"));

  engine::Log::SetEnabled(true);
  // The same capture runs on, and it held no "taptap init" after the first Init, so the line
  // expected below must come from this one.
  g.Init();
  EXPECT_TRUE(g.tapInit);
  EXPECT_EQ(platform->inits, 2);
  EXPECT_EQ(ads->starts, 2);
  EXPECT_TRUE(log.Contains("taptap init"));
}

TEST_F(OnlineTest, TheServicesAreChosenFromOnlineJson) {
  struct Case {
    const char* file;  // nullptr: no file
    const char* account;
    const char* ads;
  } cases[] = {
      {nullptr, "desktop", "desktop"},
      {R"({"tapAppkey":"secret-1234"})", "desktop", "desktop"},
      {R"({"accountPlatform":"none"})", "none", "desktop"},
      {R"({"adMediation":"none","accountPlatform":"desktop"})", "desktop", "none"},
      {R"({"accountPlatform":"taptap-sdk"})", "none", "desktop"},  // not on a desktop: left out
      {R"({"accountPlatform":"none", "tapAppkey":"secret-1234)", "desktop", "desktop"},  // damaged
  };
  // A key that is absent falls back to "desktop", and so does a whole file that can't be parsed:
  // the last case ends inside a string, so even its readable "none" is not taken. An account
  // platform unavailable on a desktop gives "none" instead of the default.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    // remove returns false without an error when the file is absent, as in the first case.
    std::filesystem::remove(dataDir_ / "online.json");
    if (c.file) WriteFile(dataDir_ / "online.json", c.file);
    engine::LogCapture log;
    qmgame::InstallOnline();  // a fresh run chooses again
    // A service chosen as "none" is a null pointer, so callers have to test Account() and Ads()
    // before use.
    EXPECT_EQ(static_cast<bool>(OnlineServices::Account()), std::string(c.account) == "desktop");
    EXPECT_EQ(static_cast<bool>(OnlineServices::Ads()), std::string(c.ads) == "desktop");
    EXPECT_EQ(OnlineServices::accountKind(), c.account);
    EXPECT_EQ(OnlineServices::adsKind(), c.ads);
    // The damaged file holds the key as well, so a parse error must not quote the file's text in
    // the log.
    EXPECT_FALSE(log.Contains("secret-1234"));
  }
}

TEST_F(OnlineTest, WithNoPlatformInUseTheStartUpPlaysOffline) {
  WriteFile(dataDir_ / "online.json", R"({"accountPlatform":"none","adMediation":"none"})");
  // The fixture's own install ran before this file existed, so the choice has to be made again.
  qmgame::InstallOnline();
  GlobalData& g = GlobalData::GetInstance();
  engine::LogCapture log;
  g.Init();
  EXPECT_FALSE(g.tapInit);
  EXPECT_TRUE(log.Contains("playing offline"));
  // The ad step logs its line even with no ad service chosen, so a null service must not cut the
  // start-up short.
  EXPECT_TRUE(log.Contains("ToponInit sdk"));
  EXPECT_FALSE(engine::Log::IsEnabled());
}

TEST_F(OnlineTest, TheDesktopServicesStartAndReportTheirStart) {
  GlobalData& g = GlobalData::GetInstance();
  engine::LogCapture log;
  g.Init();
  EXPECT_TRUE(g.tapInit);
  EXPECT_TRUE(log.Contains("taptap init"));
  EXPECT_TRUE(log.Contains("desktop ad service started"));
  EXPECT_TRUE(log.Contains("topon SDK initSuccess"));
  // The cast proves that the default choice is the desktop class, whose started() the fakes do not
  // have.
  auto desktop = std::dynamic_pointer_cast<qmgame::DesktopAccountPlatform>(OnlineServices::Account());
  ASSERT_TRUE(desktop);
  EXPECT_TRUE(desktop->started());
}

}  // namespace
}  // namespace onlinetest
