/*
 * Checks the encryption helper, the JSON wrappers, the save-file operations and the key bindings
 * by their visible results. The cipher and JSON tests compare plain values, while the fixture
 * tests work on a real temporary folder set as the persistent-data path, next to a sibling folder
 * that must stay untouched. Stored data is fed to the loading code through a load override, which
 * is static state and is cleared after each fixture test. The cipher's salt is shared in the same
 * way, so the test that changes it puts the old value back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../FoundationTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "foundation/save/CryptoHelper.h"
#include "foundation/save/JsonArray.h"
#include "foundation/save/PlayerKeyBindings.h"
#include "foundation/save/SaveHelper.h"

namespace {

namespace fs = std::filesystem;
using namespace qmgame;

// Encrypt has no random part: the same text, password, salt and vector give the same output, which
// is why a fixed string can be expected. The sample text is 12 bytes in UTF-8 (6 ASCII, 6 for the
// two characters), padded to one 16-byte block and so 24 Base64 characters.
TEST(CryptoHelper, RoundTripsAndMatchesTheStandardCipher) {
  // openssl enc -aes-256-cbc with the PBKDF2-SHA-1 key of "secret" and the kit's vector
  EXPECT_EQ(CryptoHelper::Encrypt("hello 修仙", "secret"), "CP4TqkzaHzQ4N2woCsRR3R==");
  // The samples cover a single byte, multi-byte characters, a text of many blocks and a zero byte
  // in the middle. The last needs its explicit length of 3, since a plain literal would end at
  // "a".
  for (const std::string& text : std::vector<std::string>{"1", "灵石 12345", std::string(1000, 'x'), std::string("a\0b", 3)}) {
    const std::string c = CryptoHelper::Encrypt(text, "pw");
    // Base64 writes groups of four characters, padding signs included.
    EXPECT_EQ(c.size() % 4, 0u);
    EXPECT_EQ(CryptoHelper::Decrypt(c, "pw"), text);
  }
  // Block padding would turn even an empty text into a full block, so the empty result shows that
  // empty input is handled apart, in both directions.
  EXPECT_EQ(CryptoHelper::Encrypt("", "pw"), "");
  EXPECT_EQ(CryptoHelper::Decrypt("", "pw"), "");
}

// Decrypt reads a space as a plus sign, so a cipher text whose plus signs were turned into spaces
// on the way still decodes. It also cuts zero bytes from the end of the plain text.
TEST(CryptoHelper, SpacesStandForPlusAndTrailingZerosAreDropped) {
  std::string withPlus, text;
  // Which text yields a plus depends on the key and vector, so the loop searches for one. The
  // condition is tested before the next body runs, so text still holds the plain text that belongs
  // to withPlus.
  for (int i = 0; i < 500 && withPlus.empty(); ++i) {
    text = "text " + std::to_string(i);
    const std::string c = CryptoHelper::Encrypt(text, "pw");
    if (c.find('+') != std::string::npos) withPlus = c;
  }
  // Without a plus in the cipher text, the replacement below would change nothing and the check
  // would pass for no reason.
  ASSERT_FALSE(withPlus.empty());
  std::string mangled = withPlus;
  for (char& c : mangled)
    if (c == '+') c = ' ';
  EXPECT_EQ(CryptoHelper::Decrypt(mangled, "pw"), text);
  // Four bytes go in and two come back: a text that ends in zero bytes does not survive the round
  // trip.
  EXPECT_EQ(CryptoHelper::Decrypt(CryptoHelper::Encrypt(std::string("ab\0\0", 4), "pw"), "pw"), "ab");
}

// Bad cipher text gives the empty text and a warning, never an exception.
TEST(CryptoHelper, BadCipherTextGivesTheEmptyText) {
  // The failures below are expected and log warnings, so echoing is turned off first.
  engine::Log::SetEcho(false);
  const std::string good = CryptoHelper::Encrypt("灵石", "pw");
  // In order: characters outside Base64, four characters that carry just three bytes, a valid text
  // cut from 24 to 20 characters and so from 16 to 15 bytes, and a text of exactly one block. The
  // first three fail before a whole block exists; the last has the right length and must fail
  // later.
  const std::string cases[] = {"not base64!", "QUJD", good.substr(0, good.size() - 4), "AAAAAAAAAAAAAAAAAAAAAA=="};
  for (const std::string& c : cases) EXPECT_EQ(CryptoHelper::Decrypt(c, "pw"), "") << c;
  // A wrong password fails the padding check (for this fixed text it does).
  EXPECT_EQ(CryptoHelper::Decrypt(good, "other"), "");
}

// Salt and vector are static settings used by later Encrypt calls. The setters refuse a value of
// the wrong length with false instead of cutting or padding it.
TEST(CryptoHelper, SaltAndVectorAreSettingsOfFixedLength) {
  const std::string salt = CryptoHelper::salt(), iv = CryptoHelper::initVector();
  EXPECT_EQ(salt.size(), 8u);
  EXPECT_EQ(iv.size(), 16u);
  EXPECT_FALSE(CryptoHelper::SetSalt("short"));
  EXPECT_FALSE(CryptoHelper::SetInitVector("short"));
  // Taken with the default salt still in place, as the reference for both comparisons below.
  const std::string before = CryptoHelper::Encrypt("x", "pw");
  ASSERT_TRUE(CryptoHelper::SetSalt("12345678"));
  // The key must be derived again after the salt changes; a key remembered by password alone would
  // give the old cipher text here.
  EXPECT_NE(CryptoHelper::Encrypt("x", "pw"), before);
  // Puts the shared salt back, since tests that run later in this process, such as the one with a
  // fixed cipher text, depend on it.
  ASSERT_TRUE(CryptoHelper::SetSalt(salt));
  EXPECT_EQ(CryptoHelper::Encrypt("x", "pw"), before);
}

// A list is wrapped in an object under "array", and a dictionary becomes two parallel lists,
// "arrayA" for keys and "arrayB" for values, matched by index. Text that doesn't fit gives nullopt
// rather than an exception or a partly filled result.
TEST(JsonWrappers, ShapesAndFailures) {
  EXPECT_EQ(JsonArray::arrayToJson(std::vector<std::string>{"a", "灵"}), R"({"array":["a","灵"]})");
  EXPECT_EQ(JsonArray::jsonToArray<int>(R"({"array":[1,2,3]})"), (std::vector<int>{1, 2, 3}));
  // Empty text, a bare list, a value that is no list, one element of the wrong type and a cut-off
  // object. A single wrong element spoils the whole list; the 1 before it is not returned.
  for (const char* bad : {"", "[1,2]", R"({"array":"x"})", R"({"array":[1,"a"]})", "{"})
    EXPECT_EQ(JsonArray::jsonToArray<int>(bad), std::nullopt) << bad;

  // std::map iterates in key order, so "a" comes first in the text although "b" is listed first
  // here.
  const std::map<std::string, int> m{{"b", 2}, {"a", 1}};
  const auto text = JsonDictionary::dictionaryToJson(m);
  EXPECT_EQ(text, R"({"arrayA":["a","b"],"arrayB":[1,2]})");
  EXPECT_EQ((JsonDictionary::jsonToDictionary<std::string, int>(*text)), m);
  // Two keys with one value, a repeated key, no key list at all, and text that isn't JSON.
  for (const char* bad : {R"({"arrayA":["a","b"],"arrayB":[1]})", R"({"arrayA":["a","a"],"arrayB":[1,2]})",
                          R"({"arrayB":[1]})", "nope"})
    EXPECT_EQ((JsonDictionary::jsonToDictionary<std::string, int>(bad)), std::nullopt) << bad;
  // more values than keys: the extra ones are left
  EXPECT_EQ((JsonDictionary::jsonToDictionary<std::string, int>(R"({"arrayA":["a"],"arrayB":[1,2]})")),
            (std::map<std::string, int>{{"a", 1}}));
}

// Gives each test a new tree: base_ holds "data", the persistent-data folder, and "outside", its
// sibling. Because they are siblings, "../outside" from the data folder names a real place, so a
// path that got out would do visible harm to keep.json.
class SaveHelperTest : public foundationtest::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folders.
    base_ = fs::temp_directory_path() / ("qm_save_kit_" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same id may have left; a missing folder is no error
    // for remove_all.
    fs::remove_all(base_);
    root_ = base_ / "data";
    outside_ = base_ / "outside";
    fs::create_directories(root_);
    fs::create_directories(outside_);
    engine::Application::SetPersistentDataPath(root_);
    Write(outside_ / "keep.json", "outside");
  }
  // The override is static and would otherwise feed its data to the next test's loads.
  void TearDown() override {
    SaveHelper::SetLoadOverride(std::nullopt);
    fs::remove_all(base_);
    FoundationTest::TearDown();
  }
  // Creates missing parent folders, so tests can name nested files directly. The stream truncates
  // an old file and is closed at the end of the statement, so the content is on disk for the call
  // that follows.
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // A missing file reads as the empty text, so a comparison with non-empty content also shows that
  // the file exists.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path base_, root_, outside_;
};

// Save reports success without writing a file, and Load answers with the empty default even when a
// file is there. SaveIntoDirectory creates the whole folder chain but no file in it.
TEST_F(SaveHelperTest, SaveAndLoadAreInertButSaveIntoDirectoryMakesTheFolder) {
  EXPECT_TRUE(SaveHelper::Save("slot", "{\"x\":1}", 1));
  EXPECT_FALSE(fs::exists(root_ / "slot.json"));
  // Plants a file under the slot's name, so the empty result below shows that Load doesn't read
  // it, not merely that nothing was found.
  Write(root_ / "slot.json", "stored");
  const SaveData d = SaveHelper::Load("slot");
  EXPECT_FALSE(d.hasData);
  EXPECT_EQ(d.data, "");
  EXPECT_EQ(d.version, 0);
  EXPECT_TRUE(SaveHelper::SaveIntoDirectory("scenes/a", "mapThxg", "[]", 1));
  EXPECT_TRUE(fs::is_directory(root_ / "scenes" / "a"));
  EXPECT_FALSE(fs::exists(root_ / "scenes" / "a" / "mapThxg.json"));
}

// Names are passed without their extension: "a" means a.json in the data folder. CopyFile replaces
// its target, whereas CopyFolder refuses to replace a file.
TEST_F(SaveHelperTest, FileOperationsWorkInsideTheFolder) {
  Write(root_ / "a.json", "A");
  EXPECT_TRUE(SaveHelper::CopyFile("a", "b"));
  EXPECT_EQ(Read(root_ / "b.json"), "A");
  Write(root_ / "a.json", "A2");
  EXPECT_TRUE(SaveHelper::CopyFile("a", "b"));  // replaces
  EXPECT_EQ(Read(root_ / "b.json"), "A2");
  EXPECT_FALSE(SaveHelper::CopyFile("missing", "c"));
  EXPECT_TRUE(SaveHelper::DeleteFile("b"));
  EXPECT_FALSE(fs::exists(root_ / "b.json"));
  // Deleting a file that is already gone counts as a failure, not as success.
  EXPECT_FALSE(SaveHelper::DeleteFile("b"));

  Write(root_ / "src" / "1.json", "one");
  Write(root_ / "src" / "2.json", "two");
  EXPECT_TRUE(SaveHelper::CopyFolder("src", "dst"));
  EXPECT_EQ(Read(root_ / "dst" / "2.json"), "two");
  // Changing the source first makes the refusal visible: the copy must still read "one".
  Write(root_ / "src" / "1.json", "changed");
  EXPECT_FALSE(SaveHelper::CopyFolder("src", "dst"));  // an existing file is not replaced
  EXPECT_EQ(Read(root_ / "dst" / "1.json"), "one");
  EXPECT_TRUE(SaveHelper::DeleteFolder("dst"));
  EXPECT_FALSE(fs::exists(root_ / "dst"));
  Write(root_ / "nested" / "inner" / "x.json", "x");
  EXPECT_FALSE(SaveHelper::DeleteFolder("nested"));  // a sub-folder stays, so the folder does
  EXPECT_TRUE(fs::exists(root_ / "nested" / "inner" / "x.json"));
}

// Paths are confined to the persistent-data folder: "..", absolute paths,
// empty paths and symbolic links are refused and touch nothing outside.
TEST_F(SaveHelperTest, PathsThatLeaveTheFolderAreRefused) {
  // A check on the path's text alone would accept "link/keep", since it has no ".." and isn't
  // absolute. These links make the test depend on where a path really leads.
  fs::create_symlink(outside_, root_ / "link");
  fs::create_symlink(outside_ / "keep.json", root_ / "keeplink.json");
  Write(root_ / "mine.json", "mine");
  const std::string up = "../outside/keep";
  const std::string absolute = (outside_ / "keep").string();
  struct Case {
    const char* what;
    std::function<bool()> call;
  };
  // The calls are stored as lambdas and run in the loop below, so each refusal is reported under
  // its own label. Those that capture by reference use locals that live until the test ends.
  const Case cases[] = {
      {"delete ..", [&] { return SaveHelper::DeleteFile(up); }},
      {"delete absolute", [&] { return SaveHelper::DeleteFile(absolute); }},
      {"delete through link", [] { return SaveHelper::DeleteFile("link/keep"); }},
      {"delete a link file", [] { return SaveHelper::DeleteFile("keeplink"); }},
      {"delete folder ..", [] { return SaveHelper::DeleteFolder("../outside"); }},
      {"delete folder link", [] { return SaveHelper::DeleteFolder("link"); }},
      {"delete folder empty", [] { return SaveHelper::DeleteFolder(""); }},
      {"delete folder dot", [] { return SaveHelper::DeleteFolder("."); }},
      {"copy onto outside", [&] { return SaveHelper::CopyFile("mine", up); }},
      {"copy from outside", [&] { return SaveHelper::CopyFile(up, "stolen"); }},
      {"copy through link", [] { return SaveHelper::CopyFile("mine", "link/keep"); }},
      {"copy folder out", [] { return SaveHelper::CopyFolder("link", "copied"); }},
      {"copy folder to ..", [&] { return SaveHelper::CopyFolder("", "../outside"); }},
      {"make folder outside", [] { return SaveHelper::SaveIntoDirectory("../made", "x", "", 0); }},
      {"make folder absolute", [&] { return SaveHelper::SaveIntoDirectory((base_ / "made").string(), "x", "", 0); }},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.call()) << c.what;
  // A false result could still hide work done halfway, so the files are checked too. Both
  // folder-making cases aim at base_/made, one by "..", the other by an absolute path.
  EXPECT_EQ(Read(outside_ / "keep.json"), "outside");
  EXPECT_FALSE(fs::exists(root_ / "stolen.json"));
  EXPECT_FALSE(fs::exists(root_ / "copied"));
  EXPECT_FALSE(fs::exists(base_ / "made"));
  // The empty path and "." both name the data folder itself, which must not be deleted through
  // them.
  EXPECT_TRUE(fs::exists(root_));
  EXPECT_EQ(Read(root_ / "mine.json"), "mine");
}

// Smallest component with state to save: a number stored as decimal text. std::stoi throws on text
// such as "x", which gives the scene test a component that fails while loading.
class Counter : public Saved {
 public:
  int value = 0;
  std::string Save() override { return std::to_string(value); }
  void Load(const std::string& text, float) override { value = std::stoi(text); }
};

// SaveScene gathers the components' texts and LoadScene gives them back by position, so the order
// of _ToSave is part of the stored format. Reordering it would hand one component the state of
// another.
TEST_F(SaveHelperTest, ScenesSaveTheirComponentsAndLoadWhatWasStored) {
  auto* go = engine::GameObject::Create("Saver");
  auto* helper = go->AddComponent<SaveHelper>();
  auto* a = go->AddComponent<Counter>();
  auto* b = go->AddComponent<Counter>();
  helper->_ToSave = {engine::Ref<Saved>(a), engine::Ref<Saved>(b)};
  EXPECT_TRUE(helper->SaveScene("slot1", 1));
  EXPECT_TRUE(fs::is_directory(root_ / "slot1"));
  EXPECT_TRUE(helper->LoadScene("slot1"));  // nothing stored: saved afresh

  // Stands in for a stored file. Entry 0 goes to a and entry 1 to b, hence 4 and 9.
  SaveHelper::SetLoadOverride(SaveData{R"({"array":["4","9"]})", 2, true});
  EXPECT_TRUE(helper->LoadScene("slot1"));
  EXPECT_EQ(a->value, 4);
  EXPECT_EQ(b->value, 9);
  // One entry for two components, an entry that makes Counter::Load throw, and text that isn't
  // JSON. LoadScene turns each into false; the exception doesn't reach the caller.
  for (const char* bad : {R"({"array":["1"]})", R"({"array":["x","2"]})", "garbage"}) {
    SaveHelper::SetLoadOverride(SaveData{bad, 2, true});
    EXPECT_FALSE(helper->LoadScene("slot1")) << bad;
  }
}

TEST_F(SaveHelperTest, KeyBindingsResetToTheDefaultsAndReadTheirKeys) {
  using engine::Input;
  using engine::KeyCode;
  // Three defaults but two names: the repeated "Up" is ignored, so Keys ends with two entries.
  PlayerKeyBindings bindings({{"Up", KeyCode::W, KeyCode::UpArrow},
                              {"Down", KeyCode::S, KeyCode::DownArrow},
                              {"Up", KeyCode::I, KeyCode::None}});
  // No override is set at this point, so there is nothing stored and the defaults fill Keys.
  bindings.OnEnable();
  ASSERT_EQ(bindings.Keys.size(), 2u);
  EXPECT_EQ(bindings.Keys["Up"].keyA, KeyCode::W);  // the first of two defaults of one name
  EXPECT_EQ(bindings.SavePath(), "KeyBindings_" + std::to_string(bindings.GetInstanceID()));

  // UpArrow is the second key of "Up", so this also shows that either key of a binding is enough.
  // Injected keys are read after a frame has passed.
  Input::InjectKey(KeyCode::UpArrow, true);
  Frames(1, 0.02f);
  const auto& up = bindings.Keys["Up"];
  const auto& down = bindings.Keys["Down"];
  EXPECT_TRUE(up.Held());
  EXPECT_TRUE(up.Down());
  EXPECT_FLOAT_EQ(up.AxisInput(down), 1);
  // UpArrow stays held while S is pressed. Down is true just in the frame where the press began,
  // so it is false now, and the two directions cancel: 1 - 1 = 0.
  Input::InjectKey(KeyCode::S, true);
  Frames(1, 0.02f);
  EXPECT_FALSE(up.Down());
  EXPECT_FLOAT_EQ(up.AxisInput(down), 0);
  // Up reports the release in this frame; S is still held, so the axis falls to -1.
  Input::InjectKey(KeyCode::UpArrow, false);
  Frames(1, 0.02f);
  EXPECT_TRUE(up.Up());
  EXPECT_FLOAT_EQ(up.AxisInput(down), -1);

  const auto text = JsonDictionary::dictionaryToJson(bindings.Keys);
  SaveHelper::SetLoadOverride(SaveData{*text, 1, true});
  // Built without defaults, so its entries can come from nowhere but the stored text.
  PlayerKeyBindings stored;
  stored.OnEnable();
  EXPECT_EQ(stored.Keys, bindings.Keys);
}

}  // namespace
