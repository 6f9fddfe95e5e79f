/*
 * Checks how C++ records become members of a stored root and come back. A record lists its members
 * in `fields`, a writer turns them into JSON under a key, and Commit puts the enciphered root into
 * the file. The tests then decipher the file and compare its exact text, or open a new reader and
 * look at the typed values. WriteJson plants shapes that a record would not produce itself.
 */
#include <gtest/gtest.h>

#include "gamedata/SettingData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

using nlohmann::ordered_json;

struct Slotted {
  std::string name;
  float haveTime = 1;
  // 3 does not convert to a shared_ptr, so the braces pick the size constructor and give three
  // null pointers, not one element.
  std::vector<std::shared_ptr<SettingData>> slots{3};  // a fixed three-slot array
  template <class V>
  void fields(V& v) {
    // The order of these lines is the order of the members in the stored text.
    QM_FIELD(name);
    QM_FIELD(haveTime);
    QM_FIELD(slots);
  }
};

std::string StoredText(const std::filesystem::path& file) {
  return strongbox::Cryptography::Decrypt(testing::TempDataFolder::ReadFile(file), StrongboxSettings());
}

using testing::MessageOf;

using StrongboxRecords = testing::TempDataFolder;

TEST_F(StrongboxRecords, DefaultSettingsAreStoredExactly) {
  auto w = StrongboxWriter::Create("saveSetting");
  w.Write("settingData", SettingData());
  w.Commit();
  EXPECT_EQ(StoredText(saveFile("saveSetting")),
            R"({"settingData":{"m_BgmVolume":1.0,"m_AudioVolume":1.0,"m_QualityLevel":1.0,"m_ShowFps":true}})");
}

TEST_F(StrongboxRecords, SliderValuesKeepTheirShortText) {
  SettingData s;
  // 0.7f is really about 0.69999999 as a double. The store must write the shortest text that gives
  // the same float back, hence 0.7 in the file and an exact match on reading.
  s.m_BgmVolume = 0.7f;
  s.m_AudioVolume = 0;
  s.m_QualityLevel = 3;
  auto w = StrongboxWriter::Create("saveSetting");
  w.Write("settingData", s);
  w.Commit();
  EXPECT_EQ(StoredText(saveFile("saveSetting")),
            R"({"settingData":{"m_BgmVolume":0.7,"m_AudioVolume":0.0,"m_QualityLevel":3.0,"m_ShowFps":true}})");
  auto back = StrongboxReader::Create("saveSetting").Read<SettingData>("settingData");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->m_BgmVolume, 0.7f);
  EXPECT_EQ(back->m_QualityLevel, 3.0f);
}

TEST_F(StrongboxRecords, EmptySlotsAreNullAndComeBackEmpty) {
  Slotted rec;
  rec.name = "火球术";
  // With the middle slot filled, the nulls on both sides must be stored to keep its position.
  rec.slots[1] = std::make_shared<SettingData>();
  auto w = StrongboxWriter::Create("r");
  w.Write("k", rec);
  w.Commit();
  EXPECT_EQ(StoredText(saveFile("r")),
            R"({"k":{"name":"火球术","haveTime":1.0,"slots":[null,{"m_BgmVolume":1.0,"m_AudioVolume":1.0,"m_QualityLevel":1.0,"m_ShowFps":true},null]}})");
  auto back = StrongboxReader::Create("r").Read<Slotted>("k");
  ASSERT_EQ(back->slots.size(), 3u);
  EXPECT_FALSE(back->slots[0]);
  EXPECT_TRUE(back->slots[1]);
  EXPECT_FALSE(back->slots[2]);
}

TEST_F(StrongboxRecords, ReadingIsTolerantOfOlderAndNewerLayouts) {
  auto w = StrongboxWriter::Create("saveSetting");
  // Two members are missing and one is unknown: the former keep their defaults, the latter is
  // ignored.
  w.WriteJson("settingData", ordered_json::parse(R"({"m_AudioVolume":0.25,"m_Extra":"x","m_ShowFps":false})"));
  w.WriteJson("nothing", nullptr);
  w.WriteJson("wrongShape", ordered_json::parse(R"({"m_BgmVolume":"loud"})"));
  w.WriteJson("notAnObject", 5);
  w.Commit();
  auto r = StrongboxReader::Create("saveSetting");
  auto s = r.Read<SettingData>("settingData");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->m_BgmVolume, 1.0f);  // missing: the default
  EXPECT_EQ(s->m_AudioVolume, 0.25f);
  EXPECT_EQ(s->m_QualityLevel, 1.0f);
  EXPECT_FALSE(s->m_ShowFps);
  // A stored null reads as a null pointer, while a missing key is an error.
  EXPECT_EQ(r.Read<SettingData>("nothing"), nullptr);
  EXPECT_EQ(MessageOf([&] { r.Read<SettingData>("wrongShape"); }), "Deserialisation failed");
  EXPECT_EQ(MessageOf([&] { r.Read<SettingData>("notAnObject"); }), "Deserialisation failed");
  EXPECT_EQ(MessageOf([&] { r.Read<SettingData>("missing"); }), "Key does not exists");
}

TEST_F(StrongboxRecords, AWriteTakesTheRecordAsItIsThen) {
  SettingData s;
  auto w = StrongboxWriter::Create("saveSetting");
  w.Write("settingData", s);
  // Write has already turned the record into JSON, so this later change must not reach the file.
  s.m_BgmVolume = 0.5f;
  w.Commit();
  EXPECT_EQ(StrongboxReader::Create("saveSetting").Read<SettingData>("settingData")->m_BgmVolume, 1.0f);
  w.Write("settingData", std::shared_ptr<SettingData>());
  w.Commit();
  EXPECT_TRUE(StrongboxReader::Create("saveSetting").ReadJson("settingData").is_null());
}

}  // namespace
}  // namespace qmgame
