// How a save reaches the disk: the file text written piece by piece, the
// members of an unchanged root taken from memory, saves in a forked child.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>

#include "foundation/Base64.h"
#include "gamedata/SettingData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxKnownRoots.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/engine/core/FileSizeLimit.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

using testing::MessageOf;

struct Named {
  std::string name;
  template <class V>
  void fields(V& v) {
    QM_FIELD(name);
  }
};

// AES-256-CBC of `plain` in one call, with the store's key and vector.
std::string OneShotAes(const std::string& plain) {
  const auto km = strongbox::Cryptography::DeriveKey(StrongboxSettings().Password, StrongboxSettings::salt());
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::string out(plain.size() + 16, '\0');
  int n1 = 0, n2 = 0;
  EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, km.key, km.iv);
  EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n1,
                    reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
  EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
  EVP_CIPHER_CTX_free(ctx);
  out.resize(static_cast<size_t>(n1 + n2));
  return out;
}

using StrongboxWriting = testing::TempDataFolder;

// The file is written in pieces of 128 KiB of plain text; whatever the
// size, its text is the text of the whole root made in one go.
TEST_F(StrongboxWriting, TheFileTextIsTheWholeRootsTextAtEveryPieceBoundary) {
  const std::string overhead = R"({"k":{"name":""}})";
  const size_t piece = 128 * 1024;
  for (const SecurityMode mode : {SecurityMode::Aes, SecurityMode::Base64, SecurityMode::None}) {
    for (const size_t size : {overhead.size(), piece - 1, piece, piece + 1, piece + 2, 3 * piece + 17}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + " / " + std::to_string(size));
      StrongboxSettings settings;
      settings.securityMode = mode;
      Named record{std::string(size - overhead.size(), 'x')};
      const size_t across = piece - std::string(R"({"k":{"name":")").size() - 1;
      if (record.name.size() >= across + 3) record.name.replace(across, 3, "火");  // one character in two pieces
      auto w = StrongboxWriter::Create("pieces", settings);
      w.Write("k", record);
      w.Commit();
      const std::string plain = R"({"k":)" + records::toJsonText(record) + "}";
      const std::string expected = mode == SecurityMode::Aes      ? base64::Encode(OneShotAes(plain))
                                   : mode == SecurityMode::Base64 ? base64::Encode(plain)
                                                                  : plain;
      EXPECT_EQ(ReadFile(saveFile("pieces")), expected);
      ASSERT_EQ(plain.size(), size);
      EXPECT_EQ(StrongboxReader::Create("pieces", settings).Read<Named>("k")->name, record.name);
      std::filesystem::remove(saveFile("pieces"));
    }
  }
}

// A writer takes the members from memory only when it finds on disk the
// very text it last read or wrote; every other file is read the whole way.
TEST_F(StrongboxWriting, AWriterSeesEveryChangeMadeToTheFileBehindItsBack) {
  const auto file = saveFile("saveSetting");
  SettingData quiet;
  quiet.m_BgmVolume = 0.5f;
  {
    auto w = StrongboxWriter::Create("saveSetting");
    w.Write("settingData", quiet);
    w.Commit();
  }
  const std::string saved = ReadFile(file);
  EXPECT_EQ(StrongboxWriter::Create("saveSetting").GetAllKeys(), std::vector<std::string>{"settingData"});

  // Another program writes a root of its own, after the game read the file.
  EXPECT_EQ(StrongboxReader::Create("saveSetting").GetAllKeys(), std::vector<std::string>{"settingData"});
  WriteFile(file, strongbox::Cryptography::Encrypt(R"({"other":1})", StrongboxSettings()));
  EXPECT_EQ(StrongboxWriter::Create("saveSetting").GetAllKeys(), std::vector<std::string>{"other"});
  // A damaged file.
  WriteFile(file, "not a save");
  EXPECT_EQ(MessageOf([] { StrongboxWriter::Create("saveSetting"); }), "Decryption failed");
  // The player's backup copy of the first file.
  WriteFile(file, saved);
  {
    auto w = StrongboxWriter::Create("saveSetting");
    EXPECT_EQ(w.GetAllKeys(), std::vector<std::string>{"settingData"});
    w.Write("more", quiet);
    w.Commit();
  }
  // The same bytes under another password.
  StrongboxSettings other;
  other.Password = "another password";
  EXPECT_EQ(MessageOf([&] { StrongboxWriter::Create("saveSetting", other); }), "Decryption failed");
  EXPECT_EQ(StrongboxWriter::Create("saveSetting").GetAllKeys(), (std::vector<std::string>{"settingData", "more"}));
}

// A writer takes the members of the root it saved last from memory; a root
// whose members went in as unchecked JSON (even one that would pass) goes
// the whole way again.
TEST_F(StrongboxWriting, TheSecondSaveReusesTheRememberedMembersButNeverUncheckedOnes) {
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.Write("playerData1", SettingData());
    w.Commit();
  }
  uint64_t before = strongbox::KnownRoots::reuses();
  {
    auto w = StrongboxWriter::Create("savePlayer");
    EXPECT_EQ(strongbox::KnownRoots::reuses(), before + 1) << "the second save's writer";
    w.Write("playerData2", SettingData());
    w.Commit();
  }
  EXPECT_EQ(StrongboxWriter::Create("savePlayer").GetAllKeys(),
            (std::vector<std::string>{"playerData1", "playerData2"}));
  EXPECT_EQ(strongbox::KnownRoots::reuses(), before + 2);

  std::filesystem::remove(saveFile("savePlayer"));
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.WriteJson("only", {{"a", 1}});
    w.Commit();
  }
  before = strongbox::KnownRoots::reuses();
  EXPECT_EQ(StrongboxWriter::Create("savePlayer").GetAllKeys(), std::vector<std::string>{"only"});
  EXPECT_EQ(strongbox::KnownRoots::reuses(), before) << "a root of unchecked members is read the whole way";
}

// A writer finds a root it wrote itself just as a fresh run of the game
// would: when that run could not read it back, neither can the writer.
TEST_F(StrongboxWriting, ARootAFreshRunWouldReadOtherwiseIsNeverTakenFromMemory) {
  nlohmann::ordered_json deep = 1;
  for (int i = 0; i < 100; ++i) deep = nlohmann::ordered_json::array({deep});
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.Write("playerData1", SettingData());
    w.WriteJson("deep", deep);
    w.Commit();
  }
  EXPECT_EQ(MessageOf([] { StrongboxWriter::Create("savePlayer"); }), "Deserialisation failed");
  EXPECT_EQ(MessageOf([] { StrongboxReader::Create("savePlayer"); }), "Deserialisation failed");

  // A key that is not UTF-8 goes to the file with a replacement character.
  std::filesystem::remove(saveFile("savePlayer"));
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.Write("slot\xff", SettingData());
    w.Commit();
  }
  const auto stored = StrongboxReader::Create("savePlayer").GetAllKeys();
  EXPECT_EQ(stored, std::vector<std::string>{"slot\xef\xbf\xbd"});
  EXPECT_EQ(StrongboxWriter::Create("savePlayer").GetAllKeys(), stored);
}

// The disk fills up while the background thread writes a remembered root:
// the save fails, the old file stays, and the next writer finds the old
// file's members, not the ones of the save that failed.
TEST_F(StrongboxWriting, AFailedSaveOfARememberedRootKeepsTheOldFileAndItsMembers) {
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.Write("playerData1", Named{"甲"});
    w.Commit();
  }
  const std::string before = ReadFile(saveFile("savePlayer"));
  {
    auto w = StrongboxWriter::Create("savePlayer");
    w.Write("playerData2", Named{std::string(400000, 'z')});
    engine_test::FileSizeLimit full(200000);
    EXPECT_EQ(MessageOf([&] { w.Commit(); }), "Failed to write to file");
  }
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
  auto w = StrongboxWriter::Create("savePlayer");
  EXPECT_EQ(w.GetAllKeys(), std::vector<std::string>{"playerData1"});
  w.Write("playerData3", Named{"丙"});
  w.Commit();
  EXPECT_EQ(StrongboxReader::Create("savePlayer").GetAllKeys(), (std::vector<std::string>{"playerData1", "playerData3"}));
}

// A child forked while the parent's writing thread exists (as death tests
// and spawning helpers do) has no such thread: its saves are made in place.
void SaveALongName(const std::string& key) {
  auto w = StrongboxWriter::Create("savePlayer");
  w.Write(key, Named{std::string(300000, 'y')});
  w.Commit();
}

// In the child: exits 0 when its save is there beside the parent's.
void SaveInTheChild() {
  bool ok = true;
  try {
    SaveALongName("child");
    ok = StrongboxReader::Create("savePlayer").GetAllKeys() == std::vector<std::string>{"parent", "child"};
  } catch (...) {
    ok = false;
  }
  std::exit(ok ? 0 : 1);
}

TEST_F(StrongboxWriting, ASaveInAForkedChildIsMadeWithoutTheParentsThread) {
  SaveALongName("parent");
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(SaveInTheChild(), ::testing::ExitedWithCode(0), "");
  SaveALongName("parent again");
  EXPECT_EQ(StrongboxReader::Create("savePlayer").GetAllKeys(),
            (std::vector<std::string>{"parent", "child", "parent again"}));
}

}  // namespace
}  // namespace qmgame
