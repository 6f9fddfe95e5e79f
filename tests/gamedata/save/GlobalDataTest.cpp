/*
 * Checks the game's global state against a real, temporary save folder: loading, character
 * creation, slot selection, saving, damaged files and the start of the online services. The tests
 * work on one GlobalData instance under a fixed clock, and Restart() resets it and loads again, so
 * what a test sees afterwards came from disk. Character slots are keys in the savePlayer file, and
 * settings live apart in saveSetting, so damage to one leaves the other usable. Many checks
 * compare stored bytes or key order as well as pointers, because the rules are often about what
 * must not be written. GameDataInit() comes before a test creates, selects or saves a character.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/strongbox/Strongbox.h"
#include "tests/engine/core/FileSizeLimit.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

// The state under test is shared by the whole process, so it is reset both before and after a
// test. Otherwise slots, flags or a fixed date from one test would show up in the next.
class GameState : public testing::TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    // 10 March 2026 is day 69 of the year. The daily check compares days, so with the real clock a
    // test running over midnight would get other numbers.
    engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 10, 12));
    // The reset comes after the base class has set the data folder, because a new instance takes
    // its online settings from online.json there even before Init() runs.
    GlobalData::ResetForTests();
    g = &GlobalData::GetInstance();
  }
  void TearDown() override {
    // The services are installed by a static call and are not part of one instance, so a fake has
    // to be taken out here.
    GlobalData::SetOutsideServices(nullptr);
    // Init() switches the engine log off for the whole process; later tests may need to capture
    // it.
    engine::Log::SetEnabled(true);
    engine::DateTime::SetFixedNow(std::nullopt);
    GlobalData::ResetForTests();
    TempDataFolder::TearDown();
  }

  // A fresh run: a new state that reads the files again.
  void Restart() {
    // g is fetched again so that it cannot point to an instance from before the reset. Loading
    // goes through GameDataInit() alone; the tests of the online services call Init() themselves.
    GlobalData::ResetForTests();
    g = &GlobalData::GetInstance();
    g->GameDataInit();
  }
  // Keys in file order. A write moves its key to the end, so the last key tells which slot was
  // saved last.
  std::vector<std::string> StoredKeys() { return StrongboxReader::Create("savePlayer").GetAllKeys(); }

  // Not owned. A test that calls ResetForTests() itself must fetch it again, as Restart() does.
  GlobalData* g = nullptr;
};

// Looks at the instance before GameDataInit(), when even settingData is still null. The tags are
// the file names and keys of stored saves: with another value, existing saves would no longer be
// found.
TEST_F(GameState, OneInstanceWithItsInitialValues) {
  EXPECT_EQ(&GlobalData::GetInstance(), g);
  EXPECT_EQ(g->saveFileTag, "savePlayer");
  EXPECT_EQ(g->playerDataTag1, "playerData1");
  EXPECT_EQ(g->playerDataTag2, "playerData2");
  EXPECT_EQ(g->playerDataTag3, "playerData3");
  EXPECT_EQ(g->saveSettingTag, "saveSetting");
  EXPECT_EQ(g->settingDataTag, "settingData");
  EXPECT_EQ(g->fightTableName, "table_fight");
  EXPECT_EQ(g->currentPlayerData, "");
  EXPECT_FALSE(g->playerData || g->playerData1 || g->playerData2 || g->playerData3 || g->settingData);
  EXPECT_EQ(g->linshouMaxCount, 24);
  EXPECT_EQ(g->zbMaxCount, 60);
  EXPECT_EQ(g->fingGwDistance, 20u);
  EXPECT_EQ(g->fingRwDistance, 40u);
  EXPECT_EQ(g->gwGobackDistance, 30u);
  EXPECT_EQ(g->linshouAttackDis, 30u);
  EXPECT_EQ(g->lingshouGenDistance, 4u);
  EXPECT_FALSE(g->showUI || g->mapLoadSuccess || g->haveFightInfo || g->tapInit);
  EXPECT_TRUE(g->curPlayerFightInfo);
  EXPECT_TRUE(g->allFightInfoArray.empty());
  EXPECT_FALSE(g->curAttackCreatureMinds);
  EXPECT_FALSE(g->accountPlatformConfigured());
  EXPECT_FALSE(g->adMediationConfigured());
}

// Loading makes the store's folder but no file in it. The default settings exist in memory only,
// until something saves them.
TEST_F(GameState, FirstRunHasNoCharactersAndDefaultSettingsAndWritesNothing) {
  g->GameDataInit();
  EXPECT_FALSE(g->playerData1 || g->playerData2 || g->playerData3);
  ASSERT_TRUE(g->settingData);
  EXPECT_EQ(g->settingData->m_BgmVolume, 1.0f);
  EXPECT_EQ(g->settingData->m_AudioVolume, 1.0f);
  EXPECT_EQ(g->settingData->m_QualityLevel, 1.0f);
  EXPECT_TRUE(g->settingData->m_ShowFps);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "Strongbox"));
  EXPECT_TRUE(std::filesystem::is_empty(dataDir() / "Strongbox"));
  // Each load appends ten entries and does not clear the array, so a second GameDataInit() on the
  // same instance gives 20. The same second call also clears haveFightInfo.
  EXPECT_EQ(g->allFightInfoArray.size(), 10u);
  g->haveFightInfo = true;
  g->GameDataInit();
  EXPECT_FALSE(g->haveFightInfo);
  EXPECT_EQ(g->allFightInfoArray.size(), 20u);
}

TEST_F(GameState, CreationTakesTheFirstFreeSlotAndSavesAtOnce) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "司马灵雨"));
  ASSERT_TRUE(g->CreaterPlayer(2, "灵族", "上官思成"));
  ASSERT_TRUE(g->CreaterPlayer(3, "魔族", "夏侯燕飞"));
  {
    // Removes the middle record behind the game's back, which leaves a gap between slots 1 and 3.
    // The running instance still holds slot 2 in memory, so only a Restart() makes it free.
    auto w = StrongboxWriter::Create("savePlayer");
    w.Delete("playerData2");
    w.Commit();
  }
  Restart();
  ASSERT_TRUE(g->playerData1 && g->playerData3);
  ASSERT_FALSE(g->playerData2);

  // The gap is filled before anything else, and the new character becomes the current one.
  ASSERT_TRUE(g->CreaterPlayer(2, "灵族", "欧阳青云"));
  EXPECT_EQ(g->currentPlayerData, "playerData2");
  ASSERT_EQ(g->playerData, g->playerData2);
  EXPECT_EQ(g->playerData->xiuType, 2);
  EXPECT_EQ(g->playerData->xiuName, "灵族");
  EXPECT_EQ(g->playerData->name, "欧阳青云");
  ASSERT_TRUE(g->playerData->playerInfo);
  EXPECT_EQ(g->playerData->playerInfo->name, "欧阳青云");
  // The new record was written last, so its key stands after playerData3 although its slot number
  // is lower.
  EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"playerData1", "playerData3", "playerData2"}));
  auto stored = StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData2");
  EXPECT_EQ(stored->name, "欧阳青云");

  // With three slots taken, a fourth creation must change neither the current character nor a byte
  // of the file.
  const std::string before = ReadFile(saveFile("savePlayer"));
  EXPECT_FALSE(g->CreaterPlayer(1, "人族", "第四个"));
  EXPECT_EQ(g->currentPlayerData, "playerData2");
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
}

TEST_F(GameState, SelectingASlot) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  // Creation makes the new character current, so a restart is needed to begin with none selected.
  Restart();
  // 0, 4 and -1 are outside the slots 1 to 3; 2 is a valid number, but its slot is empty.
  for (int bad : {0, 4, -1, 2}) {
    EXPECT_FALSE(g->SelectPlayerData(bad)) << bad;
    EXPECT_FALSE(g->playerData);
    EXPECT_EQ(g->currentPlayerData, "");
  }
  ASSERT_TRUE(g->SelectPlayerData(1));
  EXPECT_EQ(g->playerData, g->playerData1);
  EXPECT_EQ(g->currentPlayerData, "playerData1");
  // A refused selection keeps the character selected before it.
  EXPECT_FALSE(g->SelectPlayerData(3));
  EXPECT_EQ(g->playerData, g->playerData1);
}

TEST_F(GameState, SavingWritesTheCurrentSlotLast) {
  g->GameDataInit();
  g->SavePlayerData();  // no current character: nothing at all
  EXPECT_FALSE(std::filesystem::exists(saveFile("savePlayer")));

  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  ASSERT_TRUE(g->CreaterPlayer(2, "灵族", "乙"));
  // Creation left slot 2 current. Going back to slot 1 makes the save rewrite playerData1, which
  // moves from first to last place in the file.
  ASSERT_TRUE(g->SelectPlayerData(1));
  g->playerData->name = "甲改";
  g->SavePlayerData();
  EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"playerData2", "playerData1"}));
  Restart();
  EXPECT_EQ(g->playerData1->name, "甲改");
  EXPECT_EQ(g->playerData2->name, "乙");
}

// Follows one character over two days to show when the daily check changes memory and when the
// change reaches the file.
TEST_F(GameState, DailyCheckRunsWhenTheSlotsLoad) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  const int created = g->playerData->qmday;
  EXPECT_EQ(created, engine::DateTime::Now().dayOfYear);

  Restart();  // the same day: no check, no settings written
  EXPECT_EQ(g->playerData1->dazuoAllCount, 600);
  EXPECT_FALSE(std::filesystem::exists(saveFile("saveSetting")));

  // Only 20 hours after the creation, but on the next calendar day: the check goes by the day, not
  // by the time passed.
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 11, 8));
  Restart();
  EXPECT_EQ(g->playerData1->qmday, created + 1);
  // The new day takes 20 off the 600 and puts them into the day's count.
  EXPECT_EQ(g->playerData1->dazuoAllCount, 580);
  EXPECT_EQ(g->playerData1->dazuoDayCount, 20);
  // No character is current while the slots load: only the settings are written.
  EXPECT_TRUE(std::filesystem::exists(saveFile("saveSetting")));
  // The loaded slot has changed in memory only; the file keeps 600 until the character is selected
  // and saved.
  EXPECT_EQ(StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1")->dazuoAllCount, 600);

  ASSERT_TRUE(g->SelectPlayerData(1));
  g->SavePlayerData();
  EXPECT_EQ(StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1")->dazuoAllCount, 580);
}

TEST_F(GameState, SettingsRoundTrip) {
  g->GameDataInit();
  g->settingData->m_BgmVolume = 0.3f;
  g->settingData->m_QualityLevel = 2;
  g->SaveSettingData();
  Restart();
  // An exact comparison: the float must come back from the stored text without any rounding.
  EXPECT_EQ(g->settingData->m_BgmVolume, 0.3f);
  EXPECT_EQ(g->settingData->m_QualityLevel, 2.0f);
}

TEST_F(GameState, AnUnreadableCharacterFileIsReportedAndNeverOverwritten) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  // The settings are in a file of their own, so they must survive the damage done to savePlayer
  // below.
  g->settingData->m_BgmVolume = 0.5f;
  g->SaveSettingData();
  WriteFile(saveFile("savePlayer"), "damaged!");

  // The character already playing cannot be saved over the damaged file.
  EXPECT_THROW(g->SavePlayerData(), StrongboxException);
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), "damaged!");

  Restart();
  // At start-up the damage is reported through this text instead of an exception, and the rest of
  // the load goes on: the settings and the ten fight entries are there.
  EXPECT_EQ(g->playerSaveError, "Decryption failed");
  EXPECT_FALSE(g->playerData1 || g->playerData2 || g->playerData3);
  EXPECT_EQ(g->settingData->m_BgmVolume, 0.5f);
  EXPECT_EQ(g->allFightInfoArray.size(), 10u);
  // All three slot pointers are null, yet none counts as free: a creation here would replace the
  // damaged file.
  EXPECT_FALSE(g->CreaterPlayer(1, "人族", "乙"));
  EXPECT_FALSE(g->playerData);
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), "damaged!");
}

TEST_F(GameState, DamagedSettingsFallBackToDefaultsAndKeepTheFile) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  WriteFile(saveFile("saveSetting"), "not a settings file");
  engine::DateTime::SetFixedNow(engine::DateTime::Make(2026, 3, 12));  // the check saves the settings
  Restart();
  // The daily check has tried to save the settings during this load, and the damaged file must
  // have outlived that too.
  EXPECT_EQ(g->settingSaveError, "Decryption failed");
  ASSERT_TRUE(g->settingData);
  EXPECT_EQ(g->settingData->m_BgmVolume, 1.0f);
  ASSERT_TRUE(g->playerData1);
  EXPECT_EQ(g->playerData1->name, "甲");
  // Returns without an exception, unlike SavePlayerData() on a damaged character file, and leaves
  // the file alone.
  g->SaveSettingData();
  EXPECT_EQ(ReadFile(saveFile("saveSetting")), "not a settings file");
}

TEST_F(GameState, NullAndDamagedSlotsLoseNothingElse) {
  g->GameDataInit();
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  ASSERT_TRUE(g->CreaterPlayer(2, "灵族", "乙"));
  {
    // Writes straight to the store, so the file itself stays readable and only single records are
    // bad.
    auto w = StrongboxWriter::Create("savePlayer");
    w.WriteJson("playerData1", nullptr);
    // Valid JSON, but the name is an array where PlayerData holds a text, so reading the record
    // fails.
    w.WriteJson("playerData2", nlohmann::ordered_json::parse(R"({"name":["not","a","text"]})"));
    w.Commit();
  }
  Restart();
  // The file could be opened, so there is no error for it as a whole; slotUnreadable() tells of
  // the single record.
  EXPECT_EQ(g->playerSaveError, "");
  EXPECT_FALSE(g->playerData1);  // a stored null is an empty slot
  EXPECT_FALSE(g->playerData2);  // unreadable
  EXPECT_FALSE(g->slotUnreadable(1));
  EXPECT_TRUE(g->slotUnreadable(2));
  // The unreadable record is not a free slot: creation goes to 1, then 3.
  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "丙"));
  ASSERT_TRUE(g->CreaterPlayer(3, "魔族", "丁"));
  // Slots 1 and 3 are now taken and slot 2 is held by the unreadable record, so nothing is free.
  EXPECT_FALSE(g->CreaterPlayer(1, "人族", "戊"));
  g->SavePlayerData();
  auto r = StrongboxReader::Create("savePlayer");
  // The unreadable record has come through two creations and a save unchanged.
  EXPECT_EQ(r.ReadJson("playerData2").dump(), R"({"name":["not","a","text"]})");
}

TEST_F(GameState, AFailedCreationLeavesNoRecord) {
  g->GameDataInit();
  EXPECT_FALSE(g->CreaterPlayer(99, "?", "无族"));  // no base sheet for that race
  EXPECT_FALSE(g->playerData1 || g->playerData);
  EXPECT_FALSE(std::filesystem::exists(saveFile("savePlayer")));

  ASSERT_TRUE(g->CreaterPlayer(1, "人族", "甲"));
  const std::string before = ReadFile(saveFile("savePlayer"));
  {
    // The limit ends with this block, before the files are looked at again.
    engine_test::FileSizeLimit full(1000);  // the disk fills up: the write fails
    // Creation turns the failed write into false, while SavePlayerData() lets the exception
    // through to its caller.
    EXPECT_FALSE(g->CreaterPlayer(2, "灵族", "乙"));
    EXPECT_THROW(g->SavePlayerData(), StrongboxException);
  }
  EXPECT_FALSE(g->playerData2);
  // The failed creation is undone completely: slot 2 is empty again and the earlier character is
  // still current.
  EXPECT_EQ(g->currentPlayerData, "playerData1");
  EXPECT_EQ(g->playerData, g->playerData1);
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
}

// The online layer as the start-up sees it: what it is asked to start, and a
// platform start that fails on demand.
struct FakeServices : OutsideServices {
  // failTapInits is the number of starts that are still to fail; each failure takes one off, so 1
  // means the first start fails and the second works.
  int tapInits = 0, toponInits = 0, failTapInits = 0;
  std::string failure = "no network";
  std::string clientId, token, url, appId, appKey;
  bool logOnAtAdStart = false;
  void TapInit(GlobalData& state) override {
    // Counted before the early return, so a call on a platform that is already started is counted
    // as well.
    ++tapInits;
    if (state.tapInit) return;
    clientId = state.tapAppid, token = state.tapAppkey, url = state.tapBaseUrl;
    if (failTapInits > 0) {
      --failTapInits;
      throw std::runtime_error(failure);
    }
    // Reached only on success. After a throw the flag stays false, which lets the next Init()
    // start the platform again.
    state.tapInit = true;
  }
  void ToponInit(const GlobalData& state) override {
    ++toponInits;
    appId = state.toponAppId, appKey = state.toponAppKey;
    // Remembers whether the log was still on at this moment, because Init() must switch it off
    // only after both starts.
    logOnAtAdStart = engine::Log::IsEnabled();
  }
};

// Has all five values, so both the account platform and the ad mediation count as configured.
constexpr const char* kOnlineJson =
    R"({"tapAppid":"cid","tapAppkey":"ctoken-secret","tapBaseUrl":"https://store.example","toponAppId":"aid","toponAppKey":"akey"})";

TEST_F(GameState, StartUpHandsTheSettingsToTheOutsideServices) {
  // The file must be there before the reset, since the new instance already answers the two
  // configured checks below without Init().
  WriteFile(dataDir() / "online.json", kOnlineJson);
  GlobalData::ResetForTests();
  g = &GlobalData::GetInstance();
  EXPECT_TRUE(g->accountPlatformConfigured());
  EXPECT_TRUE(g->adMediationConfigured());
  auto services = std::make_shared<FakeServices>();
  GlobalData::SetOutsideServices(services);

  engine::LogCapture log;
  g->Init();
  EXPECT_TRUE(log.Contains("global init"));
  EXPECT_FALSE(engine::Log::IsEnabled()) << "the engine log goes off after the starts";
  EXPECT_TRUE(services->logOnAtAdStart);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  // A second start-up calls both services again; it is up to the service to see that tapInit is
  // already set.
  g->Init();
  EXPECT_TRUE(g->tapInit);
  EXPECT_EQ(services->tapInits, 2);
  EXPECT_EQ(services->toponInits, 2);
  EXPECT_EQ(services->clientId, "cid");
  EXPECT_EQ(services->token, "ctoken-secret");
  EXPECT_EQ(services->url, "https://store.example");
  EXPECT_EQ(services->appId, "aid");
  EXPECT_EQ(services->appKey, "akey");
}

TEST_F(GameState, AFailedPlatformStartIsLoggedTheStartUpGoesOnAndTheNextOneTriesAgain) {
  WriteFile(dataDir() / "online.json", kOnlineJson);
  GlobalData::ResetForTests();
  g = &GlobalData::GetInstance();
  auto services = std::make_shared<FakeServices>();
  services->failTapInits = 1;
  services->failure = "bad token ctoken-secret";  // a platform quoting what it was given
  GlobalData::SetOutsideServices(services);
  engine::LogCapture log;
  EXPECT_NO_THROW(g->Init());
  EXPECT_FALSE(g->tapInit);
  EXPECT_EQ(services->toponInits, 1) << "the ad service still starts";
  EXPECT_FALSE(engine::Log::IsEnabled()) << "and the engine log still goes off";
  // The token from the settings is replaced by *** wherever the platform's message repeats it, so
  // it does not reach the log.
  EXPECT_TRUE(log.Contains("account platform did not start (bad token ***)"));
  EXPECT_FALSE(log.Contains("ctoken-secret"));

  // The first Init() has switched the log off, so the second one starts as a fresh run would.
  engine::Log::SetEnabled(true);
  g->Init();
  EXPECT_TRUE(g->tapInit);
  EXPECT_EQ(services->tapInits, 2);
  EXPECT_EQ(services->toponInits, 2);
}

TEST_F(GameState, WithoutOnlineSettingsTheGamePlaysOffline) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file
  } cases[] = {{"no file", nullptr},
               {"not JSON", R"({"tapAppkey":"secret-token-1234)"},
               {"not an object", R"(["secret-token-1234"])"},
               {"incomplete", R"({"tapAppid":"cid","tapAppkey":"secret-token-1234"})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file of the case before, so that the case without a file really has none.
    std::filesystem::remove(dataDir() / "online.json");
    if (c.file) WriteFile(dataDir() / "online.json", c.file);
    // The case before ended with the log off, and a silent log would make the token check below
    // pass without testing anything.
    engine::Log::SetEnabled(true);
    engine::LogCapture log;
    GlobalData::ResetForTests();
    g = &GlobalData::GetInstance();
    EXPECT_FALSE(g->accountPlatformConfigured());
    g->Init();  // no outside services installed
    EXPECT_FALSE(g->tapInit);
    EXPECT_FALSE(engine::Log::IsEnabled());
    // Three of the files contain this text. Neither a parse error nor a report of missing values
    // may repeat it in the log.
    EXPECT_FALSE(log.Contains("secret-token-1234"));
  }
}

}  // namespace
}  // namespace qmgame
