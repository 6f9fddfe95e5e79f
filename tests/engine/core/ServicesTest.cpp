/*
 * Exercises the services that need no scene: random numbers, identifiers, dates, folder locks,
 * stored preferences and atomic file replacement. The random, identifier and date tests stand
 * alone, while the others share a fixture that points the persistent data path at a temporary
 * folder and makes the preferences reload. The file tests create real trouble, such as a size
 * limit, a killed child process, a pipe or a link, and then look at what is left in the folder.
 * Their common rule is that a reader finds the old content or the new content, with no temporary
 * file left after a write given up in the same process.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/DateTime.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Guid.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "tests/engine/core/FileSizeLimit.h"

using namespace engine;

TEST(RandomTest, RangesFollowTheirRules) {
  // The fixed seed makes the draws repeatable, so a set that is complete once is complete on each
  // run.
  RandomSource r(7);
  struct Case {
    int lo, hi;
  };
  for (Case c : {Case{0, 1}, Case{3, 3}, Case{5, 2}, Case{-4, 4}}) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(c.lo, c.hi));
    // An empty or reversed range gives its lower bound: {3,3} yields 3 and {5,2} yields 5.
    if (c.hi <= c.lo) {
      EXPECT_EQ(seen, std::set<int>{c.lo}) << c.lo << "," << c.hi;
    } else {
      EXPECT_EQ(*seen.begin(), c.lo);
      EXPECT_EQ(*seen.rbegin(), c.hi - 1);  // the top is excluded
      // With both ends checked, the size proves that there are no gaps: -4 to 4 gives the eight
      // values -4 to 3.
      EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
    }
  }
  // Each starts at the opposite end, so the first draws replace them. About 200 of the 200000
  // draws should fall within a thousandth of either end, enough to show that the whole range is
  // reached.
  float lo = 1, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const float v = r.Range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 1e-3f);
  EXPECT_GT(hi, 1 - 1e-3f);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SameSeedSameStream) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// One seed replays every stream: the process-wide one, the identifiers and
// each source made without a seed, in the order they are made.
TEST(RandomTest, SeedAllReplaysEveryStream) {
  // Returns seven strings: three integers, a float, an identifier, then one draw from each of two
  // unseeded sources, which are entries 5 and 6.
  auto draw = [] {
    std::vector<std::string> out;
    for (int i = 0; i < 3; ++i) out.push_back(std::to_string(Random::Range(0, 1 << 30)));
    out.push_back(std::to_string(Random::Range(0.0f, 1.0f)));
    out.push_back(NewGuid());
    RandomSource first, second;
    out.push_back(std::to_string(first.Range(0, 1 << 30)));
    out.push_back(std::to_string(second.Range(0, 1 << 30)));
    return out;
  };
  Random::SeedAll(5);
  const auto a = draw();
  Random::SeedAll(5);
  EXPECT_EQ(draw(), a);
  EXPECT_NE(a[5], a[6]) << "two unseeded sources of one run are different streams";
  Random::SeedAll(6);
  const auto c = draw();
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NE(c[i], a[i]) << i;
}

TEST(GuidTest, LowerHexInGroups) {
  const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string g = NewGuid();
    EXPECT_TRUE(std::regex_match(g, shape)) << g;
    seen.insert(g);
  }
  // A set drops duplicates, so a full count means that no identifier came up twice.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(DateTimeTest, FixedNowAndDayArithmetic) {
  // The two times are two minutes apart but on either side of midnight and of the year's end, so
  // the day number must grow by one while the day of the year falls back to 1.
  DateTime::SetFixedNow(DateTime::Make(2026, 12, 31, 23, 59, 0));
  const DateTime a = DateTime::Now();
  DateTime::SetFixedNow(DateTime::Make(2027, 1, 1, 0, 1, 0));
  const DateTime b = DateTime::Now();
  // Hands the clock back, since the fixed time is static and would leak into later tests.
  DateTime::SetFixedNow(std::nullopt);
  EXPECT_EQ(b.DaysSinceEpoch() - a.DaysSinceEpoch(), 1);
  EXPECT_EQ(a.dayOfYear, 365);
  EXPECT_EQ(b.dayOfYear, 1);
  EXPECT_EQ(a.Format("%Y/%m/%d %H:%M"), "2026/12/31 23:59");
  EXPECT_EQ(DateTime::Make(1970, 1, 1).DaysSinceEpoch(), 0);
}

class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() / ("qm-core-" + NewGuid());
    // The path is set before the reload, so preferences read afterwards come from this folder and
    // not from values kept from an earlier one.
    Application::SetPersistentDataPath(dir_);
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    // Clears the path and the preferences held in memory before the folder goes, so later tests do
    // not see this test's values.
    Application::SetPersistentDataPath({});
    PlayerPrefs::Reload();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(DataDirTest, AFolderLockIsHeldByOneHolderAtATime) {
  // Starts as true so that the check after the first Take proves the flag was written.
  bool busy = true;
  std::string why;
  auto first = FolderLock::Take(dir_ / "saves", &busy, &why);
  ASSERT_TRUE(first) << why;
  EXPECT_FALSE(busy);
  // The refusal holds within a single process too, which is why the message is expected to name
  // this process's own id.
  auto second = FolderLock::Take(dir_ / "saves", &busy, &why);
  EXPECT_FALSE(second);
  EXPECT_TRUE(busy);
  EXPECT_NE(why.find("saves is in use by another process (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
      << why;
  first.reset();
  EXPECT_TRUE(FolderLock::Take(dir_ / "saves", &busy, &why)) << "free again once released: " << why;

  // A folder where no lock file can be made is not "busy".
  std::filesystem::create_directories(dir_ / "plain");
  // A regular file stands where the folder should be, so no lock file can be created inside it.
  std::ofstream(dir_ / "plain" / "file") << "x";
  EXPECT_FALSE(FolderLock::Take(dir_ / "plain" / "file", &busy, &why));
  EXPECT_FALSE(busy) << why;
}

TEST_F(DataDirTest, PreferencesPersistAcrossReloads) {
  EXPECT_EQ(PlayerPrefs::GetInt("HDR", 7), 7);
  PlayerPrefs::SetInt("HDR", 1);
  PlayerPrefs::SetInt("Fog Effect", 0);
  // Forgets the values in memory, so the reads below can only be met from the file; no explicit
  // save was needed to get them there.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("HDR", 7), 1);
  EXPECT_TRUE(PlayerPrefs::HasKey("Fog Effect"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json"));
}

TEST_F(DataDirTest, DamagedPreferencesFallBackToDefaults) {
  std::filesystem::create_directories(dir_);
  WriteFileAtomically(dir_ / "prefs.json", "{not json");
  EXPECT_EQ(PlayerPrefs::GetInt("HDR", 5), 5);
}

TEST_F(DataDirTest, ADamagedPreferencesFileIsKeptAsideAndReportedNotOverwritten) {
  const auto file = dir_ / "prefs.json";
  // The text cut off in the middle and the empty file do not parse. The array and the number are
  // valid JSON but not an object of keys, and count as damaged too.
  const std::string damaged[] = {R"({"HDR":1,"Fog Effect":)", "", "[1, 2]", "7"};
  for (size_t i = 0; i < std::size(damaged); ++i) {
    SCOPED_TRACE(damaged[i]);
    ASSERT_TRUE(WriteFileAtomically(file, damaged[i]));
    // The file is read on the first access after this, so the capture opened next still catches
    // the message.
    PlayerPrefs::Reload();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("HDR", 5), 5);
    EXPECT_TRUE(log.Contains("damaged"));
    // The next change writes a new file; each damaged one is kept, none
    // over an earlier one.
    PlayerPrefs::SetInt("Shadow", 1);
    EXPECT_EQ(ReadWholeFile(file).value_or(""), R"({"Shadow":1})");
    // The names run prefs.json.damaged, then .damaged.1, .damaged.2 and .damaged.3, so four rounds
    // leave four separate copies.
    const auto aside = dir_ / (i == 0 ? "prefs.json.damaged" : "prefs.json.damaged." + std::to_string(i));
    EXPECT_EQ(ReadWholeFile(aside).value_or("(missing)"), damaged[i]);
    EXPECT_TRUE(log.Contains(aside.string()));
  }
  EXPECT_EQ(ReadWholeFile(dir_ / "prefs.json.damaged").value_or(""), damaged[0]);
}

TEST_F(DataDirTest, StoredPreferencesOutOf32BitRangeAreRefusedNotWrapped) {
  std::filesystem::create_directories(dir_);
  // Wrapped to 32 bits, 4294967296 would read as 0 and -2147483649 as 2147483647, both believable
  // settings. Min and Max sit exactly on the limits and must be kept.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "prefs.json",
                                  R"({"HDR":1,"Big":4294967296,"Huge":18446744073709551615,"Low":-2147483649,)"
                                  R"("Min":-2147483648,"Max":2147483647,"Half":1.5,"Word":"on"})"));
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("HDR", 5), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Min", 5), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("Max", 5), INT32_MAX);
  // A refused entry behaves as if it were not stored and is reported by its key, while the rest of
  // the file remains in use.
  for (const char* key : {"Big", "Huge", "Low", "Half", "Word"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("'") + key + "'")) << key;
  }
  // One bad value does not condemn the file, so it is not moved aside.
  EXPECT_FALSE(log.Contains("damaged"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.json.damaged"));
}

TEST_F(DataDirTest, AtomicWriteKeepsTheOldFileWhenItCannotFinish) {
  const auto file = dir_ / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  std::string err;
  {
    engine_test::FileSizeLimit full(8);  // the disk fills up half-way
    EXPECT_FALSE(WriteFileAtomically(file, "new text that does not fit", &err));
  }
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file left";
}

// Pieces make one file; a file given up before Commit, or failing on the
// way, leaves the old one and no temporary file; no descriptor is left open,
// the hold on each replaced file included.
TEST_F(DataDirTest, AtomicFilePiecesReplaceTheFileOnlyOnCommit) {
  const auto file = dir_ / "save.json";
  ASSERT_TRUE(WriteFileAtomically(file, "old"));
  // The listing itself opens a descriptor, but it does so in both counts and therefore cancels
  // out.
  auto openDescriptors = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
  const auto before = openDescriptors();
  // Fifty rounds, so that even one descriptor left behind per commit would change the count.
  for (int i = 0; i < 50; ++i) {
    AtomicFile f(file);
    f.Append("new ");
    f.Append("");
    f.Append("text " + std::to_string(i));
    // Read between Append and Commit: in round 3 the file still holds "new text 2", so the pieces
    // gather elsewhere until the commit.
    EXPECT_EQ(ReadWholeFile(file).value_or(""), i == 0 ? "old" : "new text " + std::to_string(i - 1));
    f.Commit();
    EXPECT_THROW(f.Append("more"), std::logic_error);
  }
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "new text 49");
  {
    // Goes out of scope without Commit, which leaves the clean-up to the destructor.
    AtomicFile abandoned(file);
    abandoned.Append("never committed");
  }
  {
    engine_test::FileSizeLimit full(8);
    AtomicFile f(file);
    EXPECT_THROW(f.Append("more than eight bytes"), std::runtime_error);
    // After a failed Append the object refuses to commit, so a partial text cannot replace the
    // good file.
    EXPECT_THROW(f.Commit(), std::logic_error);
  }
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "new text 49");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file left";
  EXPECT_EQ(openDescriptors(), before);
}

// The rename lasts once the folder holding the file is flushed: that folder,
// wherever the process stands, and "." for a bare file name.
TEST_F(DataDirTest, ACommitFlushesTheFoldersOwnFolderAfterTheRename) {
  std::vector<std::filesystem::path> flushed;
  AtomicFile::SetFolderFlushWatcher([&](const std::filesystem::path& f) { flushed.push_back(f); });
  const auto cwd = std::filesystem::current_path();
  std::filesystem::create_directories(dir_ / "elsewhere");
  // Moves the process away from the target's folder, so flushing the current folder by mistake
  // would show in the list. The bare name then has to land here.
  std::filesystem::current_path(dir_ / "elsewhere");
  ASSERT_TRUE(WriteFileAtomically(dir_ / "Strongbox" / "savePlayer.json", "saved"));
  ASSERT_TRUE(WriteFileAtomically("bare.json", "here"));
  std::filesystem::current_path(cwd);
  // The watcher refers to the local vector and has to be taken off before that goes out of scope.
  AtomicFile::SetFolderFlushWatcher(nullptr);
  EXPECT_EQ(flushed, (std::vector<std::filesystem::path>{dir_ / "Strongbox", "."}));
  EXPECT_EQ(ReadWholeFile(dir_ / "elsewhere" / "bare.json").value_or(""), "here");
}

// A writer killed before its commit leaves its temporary file; the next
// sweep removes those of processes that are gone and nothing else.
TEST_F(DataDirTest, StaleTemporariesOfGoneProcessesAreRemoved) {
  const auto file = dir_ / "savePlayer.json";
  ASSERT_TRUE(WriteFileAtomically(file, "saved"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // killed mid-write: no destructor runs
    AtomicFile f(file);
    f.Append("half a save");
    ::raise(SIGKILL);
  }
  int status = 0;
  // Waiting also reaps the child; until then its id would still belong to a process entry.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const std::string gone = std::to_string(child), mine = std::to_string(::getpid());
  // A temporary name consists of the file's name, the writer's process id, twelve lower-case hex
  // digits and ".tmp". Each entry misses on one point, such as upper-case digits, eleven digits,
  // process id 0 or a further suffix.
  const std::string kept[] = {
      "savePlayer.json." + mine + ".0123456789ab.tmp",  // a running process's
      "saveSetting.json." + gone + ".0123456789ab.tmp",  // another file's
      "savePlayer.json." + gone + ".0123456789AB.tmp",  // not the pattern
      "savePlayer.json." + gone + ".0123456789a.tmp",
      "savePlayer.json.0.0123456789ab.tmp",
      "savePlayer.json." + gone + ".0123456789ab.tmp.bak",
  };
  for (const auto& name : kept) std::ofstream(dir_ / name) << "x";
  // The name fits the pattern and the process is gone, but this is a link and not a file a writer
  // left, so the sweep must pass it over.
  std::filesystem::create_symlink(dir_ / "savePlayer.json", dir_ / ("savePlayer.json." + gone + ".ffffffffffff.tmp"));
  auto count = [&] { return std::distance(std::filesystem::directory_iterator(dir_), {}); };
  // The saved file, the killed writer's temporary, the six names above and the link make nine
  // entries; the sweep takes just one of them.
  ASSERT_EQ(count(), 1 + 1 + 6 + 1) << "the killed writer's file is there";

  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(file), 1);
  EXPECT_EQ(count(), 1 + 6 + 1);
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name;
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "saved");
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(file), 0);
}

// Whatever stands at the path is replaced, never opened: a pipe planted
// there would block anything that opened it for reading.
TEST_F(DataDirTest, AtomicWriteReplacesAPlantedPipeWithoutOpeningIt) {
  const auto file = dir_ / "save.json";
  std::filesystem::create_directories(dir_);
  // Opening a pipe for reading waits until a writer appears, so a write that looked at the old
  // content would hang here.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "new");
}

TEST_F(DataDirTest, AtomicWriteNeverWritesThroughAPlantedLink) {
  const auto file = dir_ / "save.json";
  const auto victim = dir_ / "victim.txt";
  ASSERT_TRUE(WriteFileAtomically(victim, "keep me"));
  // The link sits at the plain ".tmp" name beside the target. Writing through it would overwrite
  // the victim, so the victim's text tells whether that name was used.
  std::filesystem::create_symlink(victim, file.string() + ".tmp");
  ASSERT_TRUE(WriteFileAtomically(file, "new"));
  // The second write covers replacing an existing file; the first one had none to replace.
  ASSERT_TRUE(WriteFileAtomically(file, "newer"));
  EXPECT_EQ(ReadWholeFile(file).value_or(""), "newer");
  EXPECT_EQ(ReadWholeFile(victim).value_or(""), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(file.string() + ".tmp"));
}
