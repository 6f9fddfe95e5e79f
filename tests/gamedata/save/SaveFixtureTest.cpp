// The stored text of whole character roots, byte for byte, against fixtures
// written by an earlier build of the store: the small roots as their
// deciphered JSON text, the full-bags root (too big to keep) as the SHA-256
// of that text. Setting QM_WRITE_SAVE_FIXTURES=1 rewrites the fixtures.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdlib>

#include "engine/core/DateTime.h"
#include "gamedata/PlayerData.h"
#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/gamedata/save/SaveRootBuilder.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QM_SOURCE_DIR) / "tests/gamedata/save/fixtures";

std::string Sha256(const std::string& s) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < n; ++i) out += hex[md[i] >> 4], out += hex[md[i] & 15];
  return out;
}

struct Fixture {
  saveroots::Size size;
  const char* file;
  bool asDigest;
};
constexpr Fixture kRoots[] = {{saveroots::kAsCreated, "root-as-created.json", false},
                              {saveroots::kPlayed, "root-played.json", false},
                              {saveroots::kFullBags, "root-full-bags.sha256", true}};

class SaveFixtures : public testing::TempDataFolder {
 protected:
  void TearDown() override {
    engine::DateTime::SetFixedNow(std::nullopt);
    TempDataFolder::TearDown();
  }
  std::string StoredText() {
    return strongbox::Cryptography::Decrypt(ReadFile(saveFile("savePlayer")), StrongboxSettings());
  }
  // Writes the three characters slot by slot, as the game does, and returns
  // the deciphered root.
  std::string SaveRoot(saveroots::Size size) {
    std::filesystem::remove(saveFile("savePlayer"));
    const auto chars = saveroots::Build(size);
    static const char* const keys[] = {"playerData1", "playerData2", "playerData3"};
    for (size_t i = 0; i < 3; ++i) {
      auto w = StrongboxWriter::Create("savePlayer");
      w.Write(keys[i], *chars[i]);
      w.Commit();
    }
    return StoredText();
  }
};

TEST_F(SaveFixtures, WholeRootsAreStoredExactlyAsBefore) {
  const bool rewrite = std::getenv("QM_WRITE_SAVE_FIXTURES") != nullptr;
  for (const auto& f : kRoots) {
    SCOPED_TRACE(f.file);
    const std::string text = SaveRoot(f.size);
    const std::string stored = f.asDigest ? Sha256(text) + "\n" : text;
    if (rewrite) {
      WriteFile(kFixtures / f.file, stored);
      continue;
    }
    const std::string expected = ReadFile(kFixtures / f.file);
    ASSERT_FALSE(expected.empty()) << "missing fixture";
    if (f.asDigest) {
      EXPECT_EQ(stored, expected);
    } else {
      ASSERT_EQ(text.size(), expected.size());
      EXPECT_TRUE(text == expected) << "the stored text differs from the fixture";
    }
  }
}

// A stored root read back and every record written again gives the same text.
TEST_F(SaveFixtures, ReadingAndWritingBackChangesNoByte) {
  for (const auto& f : kRoots) {
    if (f.asDigest) continue;
    SCOPED_TRACE(f.file);
    const std::string expected = ReadFile(kFixtures / f.file);
    ASSERT_FALSE(expected.empty()) << "missing fixture";
    WriteFile(saveFile("savePlayer"), strongbox::Cryptography::Encrypt(expected, StrongboxSettings()));
    const auto reader = StrongboxReader::Create("savePlayer");
    for (const char* key : {"playerData1", "playerData2", "playerData3"}) {
      const auto record = reader.Read<PlayerData>(key);
      ASSERT_TRUE(record);
      auto w = StrongboxWriter::Create("savePlayer");
      w.Write(key, *record);
      w.Commit();
    }
    const std::string text = StoredText();
    ASSERT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected) << "a read and write changed the text";
  }
}

}  // namespace
}  // namespace qmgame
