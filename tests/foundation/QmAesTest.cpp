#include <gtest/gtest.h>

#include <string>

#include "FoundationTestSupport.h"
#include "foundation/QmAes.h"

namespace {

using qmgame::QmAes;
using qmgame::QmAesError;

class QmAesTest : public foundationtest::FoundationTest {};

TEST_F(QmAesTest, KeyIsTakenAtTheSquareIndexesOfTheKeyText) {
  const std::string& text = QmAes::keystr();
  ASSERT_EQ(text.size(), 380u);
  const std::string key = QmAes::getKey();
  ASSERT_EQ(key.size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(key[i], text[i * i]) << i;
  EXPECT_EQ(key, "1MrIm5uv56mXXSw7");
}

// Expected cipher texts computed with the openssl command line, key and
// vector both the hex of the key text "1MrIm5uv56mXXSw7":
// (one command line)
//   printf '%s' "12345" | openssl enc -aes-128-cbc
//     -K 314d72496d35757635366d5858537737 -iv 314d72496d35757635366d5858537737 -base64 -A
TEST_F(QmAesTest, MatchesVectorsOfTheOpensslCommandLine) {
  struct Case {
    std::string plain, cipher;
  };
  const Case cases[] = {
      {"12345", "Qt8k3d1toF8gZazeb0oWeQ=="},
      {"", "T0ohpxh7RvjlAVacTcYniQ=="},
      {"1", "KkfTHpUMqSIIiabzJoP0yA=="},
      {"1234567890123456", "9zdU+cy1EJkCPYQmHKWHv+OFHDNHWV1SkMMMD89nt60="},
      {"灵石", "ffHanzXvZEUJjp8aU2mkhw=="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QmAes::Encrypt(c.plain), c.cipher) << c.plain;
    EXPECT_EQ(QmAes::Decrypt(c.cipher), c.plain) << c.plain;
  }
}

TEST_F(QmAesTest, RoundTripsAndLengths) {
  struct Case {
    std::string plain;
    size_t cipherLength;
  };
  const Case cases[] = {
      {"12345", 24}, {"", 24}, {"-2147483648", 24}, {"123456789012345", 24},
      {"1234567890123456", 44}, {"仙金与灵石，一千八百", 44},
  };
  for (const Case& c : cases) {
    const std::string cipher = QmAes::Encrypt(c.plain);
    EXPECT_EQ(cipher.size(), c.cipherLength) << c.plain;
    EXPECT_EQ(cipher, QmAes::Encrypt(c.plain)) << "the same text gives the same cipher text";
    EXPECT_EQ(QmAes::Decrypt(cipher), c.plain);
  }
}

TEST_F(QmAesTest, DamagedCipherTextsFailWithACipherError) {
  const std::string good = QmAes::Encrypt("12345");
  std::string flipped = good;
  flipped[20] = flipped[20] == 'A' ? 'B' : 'A';  // last block: bad padding
  const std::string cases[] = {
      "Qt8k3d1toF8gZazeb0oWeQ=!",                  // outside the alphabet
      "Qt8k3d1to F8gZazeb0oWeQ==",                 // a space
      "Qt8k3d1toF8gZazeb0oWeQ",                    // not whole quads
      "QUJD",                                      // 3 bytes: not whole blocks
      "Qt8k3d1toF8gZazeb0oWeQ==Qt8k",              // 19 bytes
      "",                                          // no block at all
      "Qt8k=d1toF8gZazeb0oWeQ==",                  // padding inside
      "QUJDREVGR0hJSktMTU5PUA==",                  // one block, not padded
      flipped,
      "灵石灵石",
  };
  for (const std::string& c : cases) {
    EXPECT_THROW(QmAes::Decrypt(c), QmAesError) << c;
  }
}

TEST_F(QmAesTest, InvalidUtf8AfterDecryptionBecomesTheReplacementCharacter) {
  // 0xff is never valid UTF-8.
  const std::string bad = "a\xff" "b";
  EXPECT_EQ(QmAes::Decrypt(QmAes::Encrypt(bad)), "a\xEF\xBF\xBD" "b");
}

}  // namespace
