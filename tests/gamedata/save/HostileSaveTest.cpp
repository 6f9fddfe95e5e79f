// Save files made by hand to break the store: each is refused or read with
// the store's own message, never crashes, hangs or blows up, and is kept.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmGwInfo.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

using testing::MessageOf;

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  // The full size is reserved up front, so the 100,000 appends some tests ask for do not keep
  // reallocating.
  out.reserve(s.size() * n);
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

class HostileSave : public testing::TempDataFolder {
 protected:
  void TearDown() override {
    // GlobalData outlives a single test, so it is dropped here, before the base class clears the
    // data path and deletes the folder the instance was started from.
    GlobalData::ResetForTests();
    TempDataFolder::TearDown();
  }
  // Stores `json` as the deciphered text of a root.
  void Plant(const std::string& root, const std::string& json) {
    // The text is enciphered directly instead of going through StrongboxWriter, so malformed JSON
    // can be planted as well.
    WriteFile(saveFile(root), strongbox::Cryptography::Encrypt(json, StrongboxSettings()));
  }
  std::string Stored(const std::string& root) {
    // Returns the text unparsed, so a test can check spelling and member order, which a parsed
    // value would hide.
    return strongbox::Cryptography::Decrypt(ReadFile(saveFile(root)), StrongboxSettings());
  }
  GlobalData& Start() {
    // Dropping the old instance first makes GameDataInit work from the files planted just now, as
    // at a new start of the game. Tests that loop over cases rely on this.
    GlobalData::ResetForTests();
    GlobalData& g = GlobalData::GetInstance();
    g.GameDataInit();
    return g;
  }
};

// The root object counts as a level itself. With 64 arrays inside it the depth is 65 and the root
// is refused; with 63 arrays it is exactly 64 and passes. The very deep cases would exhaust the
// stack of a parser that recursed without a limit.
TEST_F(HostileSave, NestingPastSixtyFourLevelsIsRefusedAndTheFileKept) {
  struct Case {
    const char* what;
    std::string json;
    const char* message;
  } cases[] = {
      {"50,000 arrays deep", "{\"a\":" + Repeat("[", 50000) + Repeat("]", 50000) + ",\"b\":0}",
       "Deserialisation failed"},
      {"100,000 spaced arrays after a character",
       "{\"playerData1\":{\"name\":\"甲\"},\"x\":" + Repeat("[ ", 100000) + Repeat("] ", 100000) + "}",
       "Deserialisation failed"},
      {"65 levels", "{\"a\":" + Repeat("[", 64) + Repeat("]", 64) + "}", "Deserialisation failed"},
      {"64 levels", "{\"a\":" + Repeat("[", 63) + Repeat("]", 63) + "}", "(no error)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Plant("savePlayer", c.json);
    const std::string before = ReadFile(saveFile("savePlayer"));
    EXPECT_EQ(MessageOf([] { StrongboxReader::Create("savePlayer"); }), c.message);
    EXPECT_EQ(MessageOf([] {
                auto w = StrongboxWriter::Create("savePlayer");
                w.WriteJson("playerData2", {{"name", "乙"}});
                // No case should get as far as Commit: three are refused in Create, and the
                // 64-level root has no member "x". The spaced case does have "x", so a writer that
                // wrongly accepted it would commit and fail the file comparison below.
                if (w.Exists("x")) w.Commit();
              }),
              c.message);
    EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
  }
}

// The values sit around the ends of the signed 64-bit range. 9223372036854775808 is 2^63, one past
// the largest value, while -2^63 still fits exactly. Both integer and decimal spellings are tried,
// because a JSON parser turns them into different number types.
TEST_F(HostileSave, ANumberThatDoesNotFitItsFieldIsADamagedRecord) {
  struct Case {
    const char* value;
    bool fits;
  } cases[] = {
      {"9223372036854775808.0", false}, {"9223372036854775808", false}, {"1e19", false},
      {"-1e19", false}, {"9223372036854775807", true},  {"-9223372036854775808.0", true},
      {"4611686018427387904.0", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Plant("savePlayer", std::string(R"({"playerData1":{"name":"甲","playerInfo":{"curXiuwei":)") + c.value + "}}}");
    // Opening the root must succeed for every value here. The range is checked when the record is
    // read, so one bad number does not make the whole root unreadable.
    const auto reader = StrongboxReader::Create("savePlayer");
    if (c.fits) {
      const auto p = reader.Read<PlayerData>("playerData1");
      ASSERT_TRUE(p && p->playerInfo);
      // Both sides are compared as doubles. 9223372036854775807 has no exact double, but the field
      // and the parsed text round to the same 2^63, so they still match.
      EXPECT_EQ(static_cast<double>(p->playerInfo->curXiuwei), std::stod(c.value));
    } else {
      EXPECT_EQ(MessageOf([&] { reader.Read<PlayerData>("playerData1"); }), "Deserialisation failed");
    }
  }
  // In play: the slot shows as unreadable and its text stays in the file.
  Plant("savePlayer", R"({"playerData1":{"name":"甲","playerInfo":{"curXiuwei":9223372036854775808.0}}})");
  GlobalData& g = Start();
  EXPECT_TRUE(g.slotUnreadable(1));
  ASSERT_TRUE(g.CreaterPlayer(2, "灵族", "乙"));
  // The search is for the exact digits. A number parsed as a double and printed again would be
  // spelled differently, such as 9.223372036854776e+18, so a match means the old text was passed
  // through untouched.
  EXPECT_NE(Stored("savePlayer").find(R"("curXiuwei":9223372036854775808.0)"), std::string::npos);
}

TEST_F(HostileSave, AByteOrderMarkIsReadAndNeverWritten) {
  for (const bool markOnFile : {false, true}) {
    SCOPED_TRACE(markOnFile ? "before the file text" : "before the root");
    const std::string json = R"({"playerData1":{"name":"甲"}})";
    // A mark on the file stands before the Base64 text and must be dropped before deciphering. In
    // the other case it is enciphered along with the JSON and turns up only afterwards, so two
    // separate stages of reading are covered.
    if (markOnFile)
      WriteFile(saveFile("savePlayer"), "\xEF\xBB\xBF" + strongbox::Cryptography::Encrypt(json, StrongboxSettings()));
    else
      Plant("savePlayer", "\xEF\xBB\xBF" + json);
    EXPECT_EQ(StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1")->name, "甲");
    auto w = StrongboxWriter::Create("savePlayer");
    w.WriteJson("playerData2", {{"name", "乙"}});
    w.Commit();
    // Comparing the whole text shows both that the first record survived the commit and that no
    // mark was carried over in front of the root.
    EXPECT_EQ(Stored("savePlayer"), R"({"playerData1":{"name":"甲"},"playerData2":{"name":"乙"}})");
  }
}

TEST_F(HostileSave, ARootOfManyMembersLoadsAndSaves) {
  std::string json = "{";
  // Comparing every name with all earlier ones would take about 160,000² / 2, or 12.8 billion,
  // comparisons, so a store that looked names up that way would seem to hang here.
  for (int i = 0; i < 160000; ++i) json += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  json += Repeat("\"dup\":1,", 50000) + "\"dup\":2}";
  Plant("savePlayer", json);
  const auto reader = StrongboxReader::Create("savePlayer");
  // The 160,000 numbered names and "dup" make 160,001 keys: the 50,001 copies of "dup" count once,
  // and the last value, 2, wins.
  EXPECT_EQ(reader.GetAllKeys().size(), 160001u);
  EXPECT_EQ(reader.ReadJson("dup"), 2);
  auto w = StrongboxWriter::Create("savePlayer");
  w.WriteJson("m0", "first moves last");
  w.Commit();
  const auto keys = StrongboxReader::Create("savePlayer").GetAllKeys();
  ASSERT_EQ(keys.size(), 160001u);
  // Rewriting "m0" takes it from the front and puts it at the end. Everything else moves up by
  // one, so "m1" is at 0, "m159999" at 159,998 and "dup" at 159,999.
  EXPECT_EQ(keys[0], "m1");
  EXPECT_EQ(keys[159999], "dup");
  EXPECT_EQ(keys.back(), "m0");
}

TEST_F(HostileSave, AnOverlongListIsRefusedAndNeverWrittenOut) {
  // 299,999 entries with a comma and one without make a list of 300,000 empty objects. The null
  // second record leaves room for the character created below.
  Plant("savePlayer", R"({"playerData1":{"name":"甲","zhuangBeiArray":[)" + Repeat("{},", 299999) +
                          R"({}]},"playerData2":null})");
  const auto before = std::filesystem::file_size(saveFile("savePlayer"));
  EXPECT_EQ(MessageOf([] { StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1"); }),
            "Deserialisation failed");
  GlobalData& g = Start();
  EXPECT_TRUE(g.slotUnreadable(1));
  EXPECT_FALSE(g.playerData1);
  ASSERT_TRUE(g.CreaterPlayer(2, "灵族", "乙"));
  g.SavePlayerData();
  // The damaged record went back as it came; only the new character was added.
  EXPECT_LT(std::filesystem::file_size(saveFile("savePlayer")), before + 200000);
  // The size check alone would also pass if the damaged record had been dropped, so this makes
  // sure it is still there and still refused.
  EXPECT_EQ(MessageOf([] { StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1"); }),
            "Deserialisation failed");
}

TEST_F(HostileSave, APlantedTemporaryLinkIsNotWrittenThrough) {
  const auto victim = dataDir() / "victim.txt";
  WriteFile(victim, "keep me");
  // Nothing has been saved yet, so the Strongbox folder has to be made by hand; create_symlink
  // does not create parent folders.
  std::filesystem::create_directories(saveFile("savePlayer").parent_path());
  // Opening this name for writing in the ordinary way would follow the link and truncate the
  // victim. The test wants the victim unchanged and the save to succeed all the same.
  std::filesystem::create_symlink(victim, saveFile("savePlayer").string() + ".tmp");
  GlobalData& g = Start();
  ASSERT_TRUE(g.CreaterPlayer(1, "人族", "甲"));
  g.SavePlayerData();
  EXPECT_EQ(ReadFile(victim), "keep me");
  EXPECT_EQ(StrongboxReader::Create("savePlayer").Read<PlayerData>("playerData1")->name, "甲");
}

// Volumes are held to 0 to 1 and quality to 0 to 5. Quality also becomes a whole number: 3.6 gives
// 4 and the halfway value 2.5 gives 2. The last case leaves both volumes out, so they take their
// default of 1.
TEST_F(HostileSave, SettingsOutOfRangeAreBroughtIntoRange) {
  struct Case {
    const char* stored;
    float bgm, audio, quality;
  } cases[] = {
      {R"({"m_BgmVolume":1e30,"m_AudioVolume":-5,"m_QualityLevel":-7.5})", 1, 0, 0},
      {R"({"m_BgmVolume":0.25,"m_AudioVolume":0.75,"m_QualityLevel":2.5})", 0.25f, 0.75f, 2},
      {R"({"m_BgmVolume":-1e-30,"m_AudioVolume":1.0000001,"m_QualityLevel":99})", 0, 1, 5},
      {R"({"m_QualityLevel":3.6})", 1, 1, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Plant("saveSetting", std::string(R"({"settingData":)") + c.stored + "}");
    GlobalData& g = Start();
    // Bringing a value into range is not an error, so no message may be left behind.
    EXPECT_EQ(g.settingSaveError, "");
    EXPECT_EQ(g.settingData->m_BgmVolume, c.bgm);
    EXPECT_EQ(g.settingData->m_AudioVolume, c.audio);
    EXPECT_EQ(g.settingData->m_QualityLevel, c.quality);
  }
}

TEST_F(HostileSave, ASettingsRecordOfTheWrongTypeStaysInTheFile) {
  for (const char* stored : {R"("loud")", R"({"m_BgmVolume":"loud"})", R"([1,2])"}) {
    SCOPED_TRACE(stored);
    Plant("saveSetting", std::string(R"({"settingData":)") + stored + "}");
    const std::string before = ReadFile(saveFile("saveSetting"));
    GlobalData& g = Start();
    EXPECT_EQ(g.settingSaveError, "Deserialisation failed");
    EXPECT_EQ(g.settingData->m_BgmVolume, 1.0f);
    // The value is changed so that the save below has something new to write. The file must still
    // keep its old bytes, because its record could not be read and would otherwise be lost.
    g.settingData->m_BgmVolume = 0.5f;
    g.SaveSettingData();
    EXPECT_EQ(ReadFile(saveFile("saveSetting")), before);
  }
}

// Thousands of damaged copies of a stored root (bytes changed, cut, doubled,
// brackets and numbers put in): each is read with a record or one of the
// store's messages, and a writer that cannot read it leaves it as it was.
TEST_F(HostileSave, DamagedCopiesOfARootNeverCrashTheStore) {
  const std::string root =
      ReadFile(std::filesystem::path(QM_SOURCE_DIR) / "tests/gamedata/save/fixtures/root-as-created.json");
  ASSERT_FALSE(root.empty());
  // The seed is constant, so a failing round comes up again with the same edits on the next run.
  engine::RandomSource rng(18);
  const char* pieces[] = {"[", "]", "{", "}", "\"", ",", ":", "null", "9223372036854775808.0", "-1e39",
                          "\\u0000", "\xEF\xBB\xBF", "\xff", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[", "{}"};
  int readable = 0;
  for (int round = 0; round < 1000; ++round) {
    std::string text = root;
    // The upper bound of Range must be exclusive, since the pick from `pieces` below uses the
    // array's size as its bound. This gives one to three edits, and the switch gets 0 to 3, with 3
    // taking the default branch.
    const int edits = rng.Range(1, 4);
    for (int e = 0; e < edits; ++e) {
      const size_t at = static_cast<size_t>(rng.Range(0, static_cast<int>(text.size())));
      switch (rng.Range(0, 4)) {
        case 0:
          // The empty check has to come first: an earlier cut may have left no text, and size() -
          // 1 would then wrap round to a huge index.
          if (!text.empty()) text[std::min(at, text.size() - 1)] = static_cast<char>(rng.Range(0, 256));
          break;
        case 1: text.resize(at); break;
        case 2: text.insert(at, pieces[rng.Range(0, static_cast<int>(std::size(pieces)))]); break;
        // Doubles a stretch of up to 4,999 bytes in place. substr stops at the end of the text and
        // makes a copy, so inserting into the same string is fine.
        default: text.insert(at, text.substr(at, static_cast<size_t>(rng.Range(0, 5000)))); break;
      }
    }
    Plant("savePlayer", text);
    const std::string before = ReadFile(saveFile("savePlayer"));
    const std::string message = MessageOf([&] {
      const auto reader = StrongboxReader::Create("savePlayer");
      for (const char* key : {"playerData1", "playerData2", "playerData3"}) {
        // Damage can remove or rename a key. Reading a missing one fails with a different message,
        // which the check below does not accept.
        if (!reader.Exists(key)) continue;
        // Caught per record, so that one damaged character does not keep the others in the same
        // root from being read.
        try {
          reader.Read<PlayerData>(key);
          ++readable;
        } catch (const StrongboxException& e) {
          ASSERT_STREQ(e.what(), "Deserialisation failed");
        }
      }
    });
    ASSERT_TRUE(message == "(no error)" || message == "Deserialisation failed" || message == "Decryption failed")
        << message;
    const std::string writerMessage = MessageOf([&] { StrongboxWriter::Create("savePlayer"); });
    // Reader and writer must agree on which roots can be opened. Record errors were caught inside
    // the lambda, so `message` tells only whether the root itself opened.
    ASSERT_EQ(writerMessage == "(no error)", message == "(no error)");
    EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
  }
  // If no record had ever been readable, the rounds would have tested nothing past the opening of
  // the root.
  EXPECT_GT(readable, 0);
}

// The currency cipher's key text is read once per run, so each damaged key
// runs in a fresh process.
class HostileCipherSettings : public HostileSave {
 protected:
  // An asset folder like the real one whose cipher settings have `key` as the
  // currency key text (none: the member is missing).
  std::filesystem::path AssetsWithCurrencyKey(const std::optional<std::string>& key) {
    const auto real = engine::Resources::AssetRoot();
    const auto copy = dataDir() / "assets";
    std::filesystem::create_directories(copy / "config");
    // The assets are linked, not copied, but "config" must be a real folder: cipher.json is
    // written into it, and through a linked folder that write would change the real assets.
    for (const auto& e : std::filesystem::directory_iterator(real))
      if (e.path().filename() != "config") std::filesystem::create_symlink(e.path(), copy / e.path().filename());
    for (const auto& e : std::filesystem::directory_iterator(real / "config"))
      if (e.path().filename() != "cipher.json")
        std::filesystem::create_symlink(e.path(), copy / "config" / e.path().filename());
    auto cipher = nlohmann::json::parse(ReadFile(real / "config" / "cipher.json"));
    if (key)
      cipher["currencyKeyText"] = *key;
    else
      cipher.erase("currencyKeyText");
    WriteFile(copy / "config" / "cipher.json", cipher.dump());
    return copy;
  }

  // Exits 0 when the game starts with the damaged key: the stored characters
  // unreadable (and kept), creation refused, nothing thrown.
  void StartWithCurrencyKey(const std::optional<std::string>& key) {
    const std::string fixture = ReadFile(std::filesystem::path(QM_SOURCE_DIR) / "tests/gamedata/save/fixtures/root-as-created.json");
    Plant("savePlayer", fixture);
    {
      auto w = StrongboxWriter::Create("savePlayer");  // slot 3 free for a new character
      w.Delete("playerData3");
      w.Commit();
    }
    // Taken after slot 3 is emptied, so the comparison at the end covers just what the game itself
    // does to the file.
    const std::string before = ReadFile(saveFile("savePlayer"));
    // This must come before Start, because the key text is read once per run and a later switch of
    // folder would have no effect.
    engine::Resources::SetAssetRoot(AssetsWithCurrencyKey(key));
    engine::LogCapture log;
    // The parent process sees just the exit code, so all results are gathered in one flag. `&=`
    // does not short-circuit, so later steps run even after an earlier one has failed.
    bool ok = true;
    try {
      GlobalData& g = Start();
      ok &= g.slotUnreadable(1) && g.slotUnreadable(2) && !g.slotUnreadable(3);
      ok &= !g.CreaterPlayer(1, "人族", "甲");
      ok &= !g.playerData3;
      ok &= !g.playerData;
      ok &= log.Contains("currency key text");
    } catch (...) {
      ok = false;
    }
    ok &= ReadFile(saveFile("savePlayer")) == before;
    // EXPECT_EXIT needs the statement to end the process; simply returning would count as a
    // failure.
    std::exit(ok ? 0 : 1);
  }
};

TEST_F(HostileCipherSettings, ADamagedCurrencyKeyTextStopsNoStart) {
  // In this style the child runs the test program again from the start, so nothing read once is
  // inherited from the parent, as it would be after a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartWithCurrencyKey(std::nullopt), ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(StartWithCurrencyKey(std::string(379, 'k')), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qmgame
