/*
 * Checks the keyed save store from its public reader and writer down to the bytes on disk. A
 * writer loads a whole root, replaces or deletes members and puts everything back with Commit(); a
 * reader opens the result. By default the compact JSON text is encrypted with AES and stored as
 * Base64, and the settings can add gzip or leave the encryption out. Each stage reports failure
 * with its own StrongboxException message, which MessageOf() picks up. The tests for damaged files
 * and failed writes also make sure that the file on disk stays as it was.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "gamedata/strongbox/Strongbox.h"
#include "gamedata/strongbox/StrongboxPipeline.h"
#include "tests/engine/core/FileSizeLimit.h"
#include "tests/gamedata/save/SaveTestSupport.h"

namespace qmgame {
namespace {

using nlohmann::ordered_json;
using testing::TempDataFolder;

// Runs a command line and returns what it printed (stdout).
std::string RunCommand(const std::string& command) {
  // The deleter closes the pipe on every way out and is not called for a null pipe. The exit
  // status is not kept, so a failing command shows up only as missing output.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
  return out;
}

// Two lowercase digits per byte, high half first: 0x1f gives "1f".
std::string Hex(const uint8_t* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// The cast to unsigned bytes matters: a negative char would index outside the digit table.
std::string Hex(const std::string& s) { return Hex(reinterpret_cast<const uint8_t*>(s.data()), s.size()); }

using testing::MessageOf;

// One full load, change and commit. Calls in a row therefore also test that a writer keeps what
// the earlier ones stored.
void Save(const std::string& root, const std::string& key, ordered_json value) {
  auto w = StrongboxWriter::Create(root);
  w.WriteJson(key, std::move(value));
  w.Commit();
}

// Undoes Base64 and AES but does not parse, so tests can compare the exact JSON text. It fits only
// files written with the default settings and no compression.
std::string Decipher(const std::string& fileText) {
  return strongbox::Cryptography::Decrypt(fileText, StrongboxSettings());
}

using StrongboxStore = TempDataFolder;

TEST_F(StrongboxStore, MissingRootIsEmptyAndMakesTheFolder) {
  // Opening a reader makes the folder but no file. Listing keys and Exists() work on the empty
  // root, while reading a missing key throws.
  auto r = StrongboxReader::Create("savePlayer");
  EXPECT_TRUE(r.GetAllKeys().empty());
  EXPECT_FALSE(r.Exists("playerData1"));
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / "Strongbox"));
  EXPECT_FALSE(std::filesystem::exists(saveFile("savePlayer")));
  EXPECT_EQ(MessageOf([&] { r.ReadJson("playerData1"); }), "Key does not exists");
}

// A file of zero bytes counts as a root without keys; it is not reported as a failed decryption.
TEST_F(StrongboxStore, EmptyFileIsAnEmptyRoot) {
  WriteFile(saveFile("savePlayer"), "");
  EXPECT_TRUE(StrongboxReader::Create("savePlayer").GetAllKeys().empty());
}

TEST_F(StrongboxStore, AWriteMovesTheKeyToTheEnd) {
  Save("savePlayer", "playerData1", {{"a", 1}});
  Save("savePlayer", "playerData2", {{"a", 2}});
  // playerData2 is already last, so writing it again leaves the order alone. The write to
  // playerData1 further down does change it.
  Save("savePlayer", "playerData2", {{"a", 22}});
  EXPECT_EQ(StrongboxReader::Create("savePlayer").GetAllKeys(),
            (std::vector<std::string>{"playerData1", "playerData2"}));
  Save("savePlayer", "playerData1", {{"a", 11}});
  auto r = StrongboxReader::Create("savePlayer");
  EXPECT_EQ(r.GetAllKeys(), (std::vector<std::string>{"playerData2", "playerData1"}));
  EXPECT_EQ(r.ReadJson("playerData1")["a"], 11);
  EXPECT_EQ(r.ReadJson("playerData2")["a"], 22);
  EXPECT_EQ(Decipher(ReadFile(saveFile("savePlayer"))), R"({"playerData2":{"a":22},"playerData1":{"a":11}})");
}

// A stored null is a value: the key exists and reads back as null, unlike a deleted one.
TEST_F(StrongboxStore, NullValueExistsAndDeleteRemoves) {
  auto w = StrongboxWriter::Create("saveSetting");
  w.WriteJson("settingData", nullptr).WriteJson("other", 3);
  w.Delete("other");
  // Deleting a key that does not exist is no error, and the commit goes on as usual.
  w.Delete("never there");
  w.Commit();
  auto r = StrongboxReader::Create("saveSetting");
  EXPECT_TRUE(r.Exists("settingData"));
  EXPECT_TRUE(r.ReadJson("settingData").is_null());
  EXPECT_FALSE(r.Exists("other"));
}

TEST_F(StrongboxStore, CompactTextWithRawChineseAndWholeFloats) {
  ordered_json rec;
  rec["name"] = "火球术";
  rec["quote"] = "a\"b\\c/d\n";
  rec["haveTime"] = 1.0;
  rec["slots"] = {nullptr, 2};
  Save("savePlayer", "playerData1", rec);
  EXPECT_EQ(Decipher(ReadFile(saveFile("savePlayer"))),
            "{\"playerData1\":{\"name\":\"火球术\",\"quote\":\"a\\\"b\\\\c/d\\n\",\"haveTime\":1.0,\"slots\":[null,2]}}");
}

// The file must open with nothing but the OpenSSL command line, given the
// password, the salt and the documented derivation.
TEST_F(StrongboxStore, FileDeciphersWithTheOpensslCommandLine) {
  if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
  Save("savePlayer", "playerData1", {{"name", "司马灵雨"}, {"level", 3}});
  const auto file = saveFile("savePlayer");
  const std::string text = ReadFile(file);
  EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos)
      << "the file holds Base64 text alone, no BOM and no line break";

  const auto& salt = StrongboxSettings::salt();
  // Derives 48 bytes at once: 32 for the AES-256 key and 16 for the IV. Password and salt are
  // passed as hex, so no character in them can upset the shell.
  std::string kdf = RunCommand("openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt hexpass:" +
                               Hex(StrongboxSettings::getKey()) + " -kdfopt hexsalt:" + Hex(salt.data(), salt.size()) +
                               " -kdfopt iter:1000 PBKDF2 2>/dev/null");
  // Only the hex digits of the printed output are kept, which drops separators and line ends; 48
  // bytes leave 96 digits.
  std::string hex;
  for (char c : kdf)
    if (std::isxdigit(static_cast<unsigned char>(c))) hex += static_cast<char>(std::tolower(c));
  // Stops here when the installed openssl cannot do the derivation, since substr() below counts on
  // the full length.
  ASSERT_EQ(hex.size(), 96u) << "openssl kdf gave no 48-byte output";
  // The first 64 digits are the key and the other 32 the IV. With -A the command reads the Base64
  // as one long line, the way the file stores it.
  const std::string plain = RunCommand("openssl enc -d -aes-256-cbc -K " + hex.substr(0, 64) + " -iv " +
                                       hex.substr(64) + " -base64 -A -in " + file.string() + " 2>/dev/null");
  EXPECT_EQ(plain, R"({"playerData1":{"name":"司马灵雨","level":3}})");
}

TEST_F(StrongboxStore, PasswordIsTakenAtSquarePositions) {
  const std::string& text = StrongboxSettings::keystr();
  ASSERT_EQ(text.size(), 498u);
  const std::string key = StrongboxSettings::getKey();
  ASSERT_EQ(key.size(), 16u);
  // The positions are 0, 1, 4, 9 and so on up to 15 * 15 = 225, well inside the 498 characters. A
  // change to the text at one of these places changes the password, and existing saves would no
  // longer open.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(key[i], text[i * i]);
  EXPECT_EQ(StrongboxSettings().Password, key);
  EXPECT_EQ(StrongboxSettings().securityMode, SecurityMode::Aes);
  EXPECT_EQ(StrongboxSettings().compressionMode, CompressionMode::None);
  EXPECT_EQ(StrongboxSettings::getRandomKey().size(), 5u);
}

TEST_F(StrongboxStore, UnreadableFilesFailAndAreLeftAsTheyWere) {
  // Differs from the default settings in the password alone, so that case fails for no other
  // reason.
  StrongboxSettings wrong;
  wrong.Password = "another password";
  const std::string wrongCipher = strongbox::Cryptography::Encrypt(R"({"playerData1":{}})", wrong);
  // Deciphers without trouble, but the root is an array and not an object, so the failure belongs
  // to the JSON stage.
  const std::string goodCipher = [] {
    return strongbox::Cryptography::Encrypt(R"(["not","an","object"])", StrongboxSettings());
  }();
  // The message shows how far a file got: "Decryption failed" before there is any text,
  // "Deserialisation failed" once the text is no JSON object. The short case keeps 20 Base64
  // characters, which are 15 bytes and less than one 16-byte AES block.
  struct Case {
    const char* what;
    std::string fileText;
    const char* message;
  } cases[] = {
      {"other password", wrongCipher, "Decryption failed"},
      {"not Base64", "%%%not base64%%%", "Decryption failed"},
      {"cut short", wrongCipher.substr(0, 20), "Decryption failed"},
      {"plain JSON", R"({"playerData1":{}})", "Decryption failed"},
      {"not an object", goodCipher, "Deserialisation failed"},
      {"not JSON", strongbox::Cryptography::Encrypt("{\"a\":", StrongboxSettings()), "Deserialisation failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(saveFile("savePlayer"), c.fileText);
    EXPECT_EQ(MessageOf([] { StrongboxReader::Create("savePlayer"); }), c.message);
    // The writer fails as early as Create(), so there is no object through which the unreadable
    // file could be overwritten.
    EXPECT_EQ(MessageOf([] { StrongboxWriter::Create("savePlayer"); }), c.message);
    EXPECT_EQ(ReadFile(saveFile("savePlayer")), c.fileText);
  }
}

TEST_F(StrongboxStore, PipelineErrorsCarryTheUnderlyingError) {
  WriteFile(saveFile("savePlayer"), "%%%");
  try {
    StrongboxReader::Create("savePlayer");
    FAIL();
  } catch (const StrongboxException& e) {
    // The outer message only names the stage that failed; the cause is kept inside for whoever has
    // to find out why.
    EXPECT_TRUE(e.inner());
    EXPECT_FALSE(e.innerMessage().empty());
  }
}

TEST_F(StrongboxStore, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
  // The path exists but cannot be read as a file. Taken for a missing root, it would let a save
  // begin from nothing and lose what was stored.
  std::filesystem::create_directories(saveFile("savePlayer"));  // a folder where the file should be
  EXPECT_EQ(MessageOf([] { StrongboxWriter::Create("savePlayer"); }), "Failed to read from file");
  EXPECT_TRUE(std::filesystem::is_directory(saveFile("savePlayer")));
}

TEST_F(StrongboxStore, AFailedWriteKeepsTheOldFile) {
  Save("savePlayer", "playerData1", {{"a", 1}});
  const std::string before = ReadFile(saveFile("savePlayer"));
  auto w = StrongboxWriter::Create("savePlayer");
  w.WriteJson("playerData2", {{"a", 2}});
  {
    // Even a single AES block needs 24 Base64 characters, so no commit can fit within 16.
    engine_test::FileSizeLimit full(16);  // the disk fills up: the write fails part-way
    EXPECT_EQ(MessageOf([&] { w.Commit(); }), "Failed to write to file");
    // Reports the same failure as false instead of an exception, and may be called on a writer
    // whose Commit() has just failed.
    EXPECT_FALSE(w.TryCommit());
  }
  EXPECT_EQ(ReadFile(saveFile("savePlayer")), before);
  // The new key lives only in the writer; a fresh reader sees the root as it was before the failed
  // commit.
  EXPECT_EQ(StrongboxReader::Create("savePlayer").GetAllKeys(), std::vector<std::string>{"playerData1"});
}

TEST_F(StrongboxStore, APartialFileLeftByAKilledSaveIsHarmless) {
  Save("savePlayer", "playerData1", {{"a", 1}});
  const std::string before = ReadFile(saveFile("savePlayer"));
  // Half of a valid file under a temporary name. A reader opens the .json file only, and the next
  // save must not stumble over the leftover.
  WriteFile(saveFile("savePlayer").string() + ".tmp", before.substr(0, before.size() / 2));
  EXPECT_EQ(StrongboxReader::Create("savePlayer").ReadJson("playerData1")["a"], 1);
  Save("savePlayer", "playerData2", {{"a", 2}});
  EXPECT_EQ(StrongboxReader::Create("savePlayer").GetAllKeys(),
            (std::vector<std::string>{"playerData1", "playerData2"}));
}

// The temporary file of a save whose process was killed mid-write goes with
// the next save of that root; one of a running process stays.
TEST_F(StrongboxStore, TheNextSaveRemovesWhatSavesKilledMidWriteLeft) {
  // The child exists only to supply a process id that was real and has ended.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit() leaves at once, without running the exit handlers and buffered output the child has
  // copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // an id no process has now
  const std::string base = saveFile("savePlayer").string();
  // The name carries the id of the process that wrote it, which is how a save can tell a leftover
  // from a file still in use.
  const std::string stale = base + "." + std::to_string(child) + ".1a2b3c4d0001.tmp";
  // This test's own id belongs to a running process, so the file must be kept: its writer could
  // still be busy with it.
  const std::string running = base + "." + std::to_string(::getpid()) + ".1a2b3c4d0002.tmp";
  WriteFile(stale, "half a save");
  WriteFile(running, "a third of one");
  Save("savePlayer", "playerData1", {{"a", 1}});
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_EQ(StrongboxReader::Create("savePlayer").ReadJson("playerData1")["a"], 1);
}

TEST_F(StrongboxStore, TextThatIsNotUtf8IsSavedWithAReplacementCharacter) {
  // The two bytes begin a three-byte UTF-8 character whose last byte is missing. Together they
  // become one replacement character, U+FFFD or ef bf bd, and the x after them is kept.
  Save("savePlayer", "playerData1", {{"name", std::string("\xe7\x81", 2) + "x"}});
  EXPECT_EQ(StrongboxReader::Create("savePlayer").ReadJson("playerData1")["name"], "\xef\xbf\xbdx");
}

// Runs all six pairs of security and compression mode. The same settings must be given to writer
// and reader.
TEST_F(StrongboxStore, EveryModeRoundTrips) {
  struct Mode {
    SecurityMode security;
    CompressionMode compression;
  } modes[] = {
      {SecurityMode::Aes, CompressionMode::None},    {SecurityMode::Aes, CompressionMode::Gzip},
      {SecurityMode::Base64, CompressionMode::None}, {SecurityMode::Base64, CompressionMode::Gzip},
      {SecurityMode::None, CompressionMode::None},   {SecurityMode::None, CompressionMode::Gzip},
  };
  const ordered_json value = {{"name", "东方青云"}, {"v", 0.5}};
  for (const auto& m : modes) {
    // Both modes in one number: tens for the security mode, units for the compression mode.
    SCOPED_TRACE(static_cast<int>(m.security) * 10 + static_cast<int>(m.compression));
    StrongboxSettings s;
    s.securityMode = m.security;
    s.compressionMode = m.compression;
    auto w = StrongboxWriter::Create("modes", s);
    w.WriteJson("k", value);
    w.Commit();
    EXPECT_EQ(StrongboxReader::Create("modes", s).ReadJson("k"), value);
    // The next writer would otherwise load this file with its own, different mode and fail on it.
    std::filesystem::remove(saveFile("modes"));
  }
}

TEST_F(StrongboxStore, PlainModesStoreWhatTheySay) {
  StrongboxSettings s;
  // Without encryption the file is the bare JSON text, so it can be compared directly.
  s.securityMode = SecurityMode::None;
  auto w = StrongboxWriter::Create("plain", s);
  w.WriteJson("k", 1);
  w.Commit();
  EXPECT_EQ(ReadFile(saveFile("plain")), R"({"k":1})");

  s.securityMode = SecurityMode::Base64;
  auto b = StrongboxWriter::Create("b64", s);
  b.WriteJson("k", 1);
  b.Commit();
  // The same text as in the plain mode, only encoded: Base64 mode adds nothing else to the file.
  EXPECT_EQ(ReadFile(saveFile("b64")), strongbox::Base64Encode(R"({"k":1})"));

  // Gzip with Base64: the compressed text is Base64 already and is stored as is.
  s.compressionMode = CompressionMode::Gzip;
  auto g = StrongboxWriter::Create("gz", s);
  g.WriteJson("k", 1);
  g.Commit();
  EXPECT_EQ(strongbox::Compression::Decompress(ReadFile(saveFile("gz")), CompressionMode::Gzip), R"({"k":1})");

  // Valid Base64 around something that is not gzip, so the error can only come from the
  // decompression.
  WriteFile(saveFile("gz"), strongbox::Base64Encode("not gzip"));
  EXPECT_EQ(MessageOf([&] { StrongboxReader::Create("gz", s); }), "Decompression failed");
}

// A writer passes the members it does not replace back as they were, in
// compact form, and treats a repeated name as the parser does.
TEST_F(StrongboxStore, AWriterKeepsTheOtherMembersAsStored) {
  StrongboxSettings s;
  // No encryption, so the test can write odd but valid JSON by hand.
  s.securityMode = SecurityMode::None;
  // The name "a" comes twice: its last value wins but it keeps its first place, so the keys are a,
  // b. The text of b contains an escaped quote and a brace, which must not be taken for the end of
  // the text or of the object.
  WriteFile(saveFile("plain"), " { \"a\" : { \"x\" : [1, 2.5, \"y z\"] }, \"b\":\"火\\\"}\" , \"a\":{\"q\":null}}\n");
  EXPECT_EQ(StrongboxReader::Create("plain", s).GetAllKeys(), (std::vector<std::string>{"a", "b"}));
  auto w = StrongboxWriter::Create("plain", s);
  EXPECT_EQ(w.GetAllKeys(), (std::vector<std::string>{"a", "b"}));
  w.WriteJson("c", 3);
  w.Commit();
  EXPECT_EQ(ReadFile(saveFile("plain")), R"({"a":{"q":null},"b":"火\"}","c":3})");

  // The broken word is in a member the writer would only pass on. It must still be checked, or the
  // damage would be written back as if it were good.
  WriteFile(saveFile("plain"), R"({"a":{"x":[1,2.5,"y z"]},"b":tru})");
  EXPECT_EQ(MessageOf([&] { StrongboxWriter::Create("plain", s); }), "Deserialisation failed");
  // A second object after the root is an error too, not text to be dropped quietly.
  WriteFile(saveFile("plain"), R"({"a":1} {"b":2})");
  EXPECT_EQ(MessageOf([&] { StrongboxWriter::Create("plain", s); }), "Deserialisation failed");
}

TEST(StrongboxBase64, MatchesTheStandardAlphabetAndRejectsDamage) {
  struct Case {
    // One, two and three bytes cover both lengths of padding and none. The bytes ff fe fd split
    // into the values 63, 63, 59 and 61, which gives "//79" and reaches the end of the alphabet.
    std::string plain, text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xff\xfe\xfd", "//79"}};
  for (const auto& c : cases) {
    EXPECT_EQ(strongbox::Base64Encode(c.plain), c.text);
    EXPECT_EQ(strongbox::Base64Decode(c.text), c.plain);
  }
  // Line breaks between groups are skipped: "Zm9v" gives foo and "Zg==" gives f.
  EXPECT_EQ(strongbox::Base64Decode("Zm9v\r\nZg=="), "foof");
  // Among these are incomplete groups, padding in the wrong place or followed by more text, a
  // leading space, the - and _ of the URL alphabet, and bytes above 0x7f.
  for (const char* bad : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v-_", "Zg=a", "Zm=v", " Zg=", "Zm9v----", "Zm9v\x80\x80\x80\x80"})
    EXPECT_THROW(strongbox::Base64Decode(bad), std::runtime_error) << bad;
}

}  // namespace
}  // namespace qmgame
