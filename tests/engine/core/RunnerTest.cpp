// The runner and its scripts as the executable drives them: the first scene,
// the dump sections, the command line and the script's numbers.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/DumpSections.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptPlayer.h"

using namespace engine;

namespace {

// Fixture that gives each test its own temporary folder holding assets/scenes/First.json and
// drives the runner in process through Main. The runner's default scene, the asset root, the data
// path and the quit request are process-wide, so SetUp sets or saves them and TearDown puts them
// back.
class RunnerTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedRoot_ = Resources::AssetRoot();
    // The process id keeps test processes that run side by side apart. Ids are reused, so whatever
    // an earlier process left under the same name is removed before the folders are made.
    dir_ = std::filesystem::temp_directory_path() / ("runner_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "assets" / "scenes");
    // Two root objects: tests below look up "Marker" by path and expect an object count of 2 in
    // the dump.
    WriteScene("First", R"({"objects": [{"name": "Marker"}, {"name": "Other"}]})");
    Runner::SetDefaultScene("First");
    Application::ClearQuit();
    Application::SetPersistentDataPath(dir_ / "data");  // runs lock it: one per test process
  }
  // Undoes SetUp with the base class last. The data path is let go before remove_all deletes the
  // folder it lies in.
  void TearDown() override {
    Application::SetPersistentDataPath({});
    Resources::SetAssetRoot(savedRoot_);
    Runner::SetDefaultScene("");
    Application::ClearQuit();
    std::filesystem::remove_all(dir_);
    EngineTest::TearDown();
  }
  void WriteScene(const std::string& name, const std::string& text) const {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a run reads it.
    std::ofstream(dir_ / "assets" / "scenes" / (name + ".json")) << text;
  }
  std::filesystem::path WriteScript(const std::string& text) const {
    // One fixed name: a second script in the same test overwrites the first.
    const auto p = dir_ / "script.txt";
    std::ofstream(p) << text;
    return p;
  }
  // Runs the command line as the executable would; `err` gets standard error.
  int Main(std::vector<std::string> args, std::string* err = nullptr, std::string* out = nullptr) {
    // argv[0] is the program's name; the options start after it.
    args.insert(args.begin(), "game");
    const bool hasAssets = std::find(args.begin(), args.end(), "--assets") != args.end();
    if (!hasAssets) {
      // Added at the end, so an option given last without its value would be followed by --assets.
      // The missing-value cases therefore can't go through here; they call ParseRunOptions
      // directly.
      args.push_back("--assets");
      args.push_back((dir_ / "assets").string());
    }
    // These pointers lead into the strings of args, so args must be complete by now: a later
    // push_back could move the strings and leave argv dangling.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = Runner::Main(static_cast<int>(argv.size()), argv.data());
    // Both captures end here whether or not the caller wants the text, because GoogleTest allows
    // one capture per stream at a time and the next Main starts new ones.
    const std::string e = testing::internal::GetCapturedStderr(), o = testing::internal::GetCapturedStdout();
    if (err) *err = e;
    if (out) *out = o;
    return code;
  }
  std::filesystem::path dir_;
  std::filesystem::path savedRoot_;
};

TEST_F(RunnerTest, TheScriptsFirstLineFindsTheFirstSceneBuilt) {
  std::string sceneSeen;
  bool markerSeen = false;
  ScriptPlayer::RegisterAction("probe", "probe", [&](const std::vector<std::string>&) -> float {
    Scene* s = Engine::Get().scenes().GetActiveScene();
    sceneSeen = s->name();
    markerSeen = s->FindByPath("Marker") != nullptr;
    return 0;
  });
  const auto dump = dir_ / "state.json";
  // There is neither a quit line nor --frames, so the run has to end by itself, with code 0, once
  // the script is through.
  EXPECT_EQ(Main({"--headless", "--script", WriteScript("probe\ndump " + dump.string() + "\n").string()}), 0);
  EXPECT_EQ(sceneSeen, "First");
  EXPECT_TRUE(markerSeen);
  // If no dump was written this parses to JSON null, on which value() throws, so the test fails
  // rather than comparing defaults.
  const auto state = nlohmann::json::parse(ReadWholeFile(dump).value_or("null"));
  EXPECT_EQ(state.value("activeScene", ""), "First");
  EXPECT_EQ(state.value("objects", 0), 2);
}

TEST_F(RunnerTest, DumpHoldsTheEngineViewAndEverySection) {
  // Sections outlive the test, so a destructor removes them even if an exception leaves the body
  // early. On the normal path "player" is already gone by then, and removing it again must do no
  // harm.
  struct Restore {
    ~Restore() {
      DumpSections::Remove("player");
      DumpSections::Remove("broken");
    }
  } restore;
  EXPECT_TRUE(DumpSections::Add("player", [] { return nlohmann::json{{"hp", 90}}; }));
  EXPECT_TRUE(DumpSections::Add("player", [] { return nlohmann::json{{"hp", 100}}; })) << "adding again replaces";
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  EXPECT_TRUE(DumpSections::Add("broken", []() -> nlohmann::json { throw std::runtime_error("no record"); }));
  LogCapture log;
  // The dump writes these keys itself, so a section may not take them; the empty name is refused
  // as well.
  for (const char* reserved : {"frame", "time", "activeScene", "scenes", "objects", ""})
    EXPECT_FALSE(DumpSections::Add(reserved, [] { return nlohmann::json(1); })) << reserved;
  EXPECT_FALSE(DumpSections::Add("empty", nullptr));

  const auto dump = dir_ / "state.json";
  EXPECT_EQ(Main({"--headless", "--script", WriteScript("dump " + dump.string() + "\n").string()}), 0);
  const auto state = nlohmann::json::parse(ReadWholeFile(dump).value_or("null"));
  EXPECT_EQ(state["player"], (nlohmann::json{{"hp", 100}}));
  EXPECT_EQ(state["broken"], (nlohmann::json{{"error", "no record"}})) << "a failing section does not spoil the dump";
  EXPECT_TRUE(log.Contains("Dump section 'broken' failed: no record"));
  for (const char* key : {"frame", "time", "activeScene", "scenes", "objects"})
    EXPECT_TRUE(state.contains(key)) << key;
  EXPECT_EQ(state["scenes"], nlohmann::json::array({"First"}));
  EXPECT_FALSE(state.contains("empty"));

  DumpSections::Remove("player");
  EXPECT_FALSE(DumpSections::Build().contains("player"));
}

TEST_F(RunnerTest, AFirstSceneThatDoesNotLoadEndsTheRunWithTheLoadersMessage) {
  // The text stops right after "name":, so it fails as JSON, not as a scene with a missing field.
  WriteScene("Broken", R"({"objects": [{"name": )");
  std::string err;
  EXPECT_EQ(Main({"--headless", "--frames", "3", "--scene", "Broken"}, &err), 2);
  EXPECT_NE(err.find("the first scene 'Broken' did not load: Scene 'Broken' couldn't be loaded"), std::string::npos)
      << err;
  EXPECT_EQ(Main({"--headless", "--frames", "3", "--scene", "Nowhere"}, &err), 2);
  EXPECT_NE(err.find("no scene 'Nowhere'"), std::string::npos) << err;
  // With no default and no --scene there is no name to load at all, the third way to end with code
  // 2.
  Runner::SetDefaultScene("");
  EXPECT_EQ(Main({"--headless", "--frames", "3"}, &err), 2);
  EXPECT_NE(err.find("no first scene"), std::string::npos) << err;
}

TEST_F(RunnerTest, BadOptionValuesAreErrorsNamingTheOption) {
  // Each case breaks one rule: trailing characters, sign, zero, overflow or a missing value.
  // 4294967296 is 2^32, one past the largest 32-bit seed, and 1e40 is beyond a float's maximum of
  // about 3.4e38. The good command line below uses 4294967295, the largest seed that fits.
  struct Case {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--frames", "5x"}, "--frames '5x'"},         {{"--frames", "-1"}, "--frames '-1'"},
      {{"--frames", "0"}, "--frames '0'"},           {{"--frames", "1e3"}, "--frames '1e3'"},
      {{"--frames", "99999999999999999999"}, "--frames"}, {{"--frames", ""}, "--frames ''"},
      {{"--frame-time", "nan"}, "--frame-time 'nan'"}, {{"--frame-time", "inf"}, "--frame-time 'inf'"},
      {{"--frame-time", "0"}, "--frame-time '0'"},   {{"--frame-time", "-0.1"}, "--frame-time '-0.1'"},
      {{"--frame-time", "0.1s"}, "--frame-time '0.1s'"}, {{"--frame-time", "1e40"}, "--frame-time '1e40'"},
      {{"--frames"}, "--frames needs a value"},      {{"--fast"}, "unknown option --fast"},
      {{"--seed", "-1"}, "--seed '-1'"},             {{"--seed", "4294967296"}, "--seed '4294967296'"},
      {{"--seed", "1.5"}, "--seed '1.5'"},           {{"--seed"}, "--seed needs a value"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"game"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    std::string error;
    EXPECT_FALSE(ParseRunOptions(static_cast<int>(argv.size()), argv.data(), &error)) << c.args[0];
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string err;
  EXPECT_EQ(Main({"--headless", "--frames", "5x"}, &err), 2);
  EXPECT_NE(err.find("--frames '5x'"), std::string::npos) << err;
  EXPECT_NE(err.find(Runner::Usage()), std::string::npos) << "the usage follows the error";

  std::vector<std::string> good{"game",         "--headless", "--frames", "12", "--frame-time",
                                "0.05",         "--scene",    "X",        "--seed", "4294967295"};
  std::vector<char*> argv;
  for (auto& a : good) argv.push_back(a.data());
  const auto o = ParseRunOptions(static_cast<int>(argv.size()), argv.data(), &err);
  ASSERT_TRUE(o) << err;
  EXPECT_EQ(o->frames, 12);
  EXPECT_FLOAT_EQ(o->frameTime, 0.05f);
  EXPECT_TRUE(o->fixedFrameTime) << "a given frame time fixes a window's steps too";
  EXPECT_EQ(o->scene, "X");
  EXPECT_EQ(o->seed, 4294967295u);
}

TEST_F(RunnerTest, HelpListsEveryOptionAndEveryActionWithItsSyntax) {
  ScriptPlayer::RegisterAction("heal", "heal AMOUNT", [](const std::vector<std::string>&) { return 0.0f; });
  std::string out, err;
  EXPECT_EQ(Main({"--help"}, &err, &out), 0);
  EXPECT_EQ(out, Runner::Usage());
  for (const char* option : {"--headless", "--data-dir DIR", "--frames N", "--script FILE", "--scene NAME",
                             "--assets DIR", "--frame-time S", "--screenshot FILE", "--seed N", "--size WxH", "--help"})
    EXPECT_NE(out.find(option), std::string::npos) << option;
  // The two leading spaces and the newline make the match cover the whole end of a help line, so a
  // syntax that merely begins a longer one doesn't pass.
  for (const auto& a : ScriptPlayer::Actions()) EXPECT_NE(out.find("  " + a.syntax + "\n"), std::string::npos) << a.name;
  for (const char* syntax : {"wait SECONDS", "dump FILE", "quit", "heal AMOUNT"})
    EXPECT_NE(out.find(syntax), std::string::npos) << syntax;
}

// Runs a script frame by frame as the runner does.
struct ScriptRun {
  // LoadText already refuses unknown actions, so a test must register its own before building
  // this. Ten frames of 0.05 make 0.5 seconds of script time, and each frame steps the script
  // before the engine.
  explicit ScriptRun(const std::string& text, int frames = 10) {
    std::string error;
    loaded = player.LoadText(text, &error);
    EXPECT_TRUE(loaded) << error;
    for (int i = 0; i < frames; ++i) {
      player.Step(0.05f);
      Engine::Get().Tick(0.05f);
    }
  }
  ScriptPlayer player;
  bool loaded = false;
};

TEST_F(RunnerTest, ABadNumberInAScriptLineIsAnErrorNamingTheLineAndTheScriptGoesOn) {
  int marks = 0;
  ScriptPlayer::RegisterAction("mark", "mark", [&](const std::vector<std::string>&) -> float {
    ++marks;
    return 0;
  });
  // Returns NaN without parsing any text, so this case reaches the check on an action's result,
  // not the one on its arguments.
  ScriptPlayer::RegisterAction("stall", "stall", [](const std::vector<std::string>&) -> float { return NAN; });
  // strtof would take "nan", "inf" and "0x10", so these need refusing explicitly. 1e39 overflows a
  // float, while 1e30 fits but exceeds the limit of 3600, as 3600.5 just does.
  for (const char* line : {"wait nan", "wait inf", "wait -inf", "wait -5", "wait 1x", "wait 0x10", "wait 1e39",
                           "wait 1e30", "wait 3600.5", "wait", "wait 1 2", "stall"}) {
    marks = 0;
    LogCapture log;
    ScriptRun run(std::string("mark\n") + line + "\nmark\n");
    EXPECT_EQ(run.player.errors(), 1) << line;
    EXPECT_TRUE(log.Contains("script line 2 (")) << line;
    EXPECT_EQ(marks, 2) << line << ": the script goes on";
    EXPECT_TRUE(run.player.finished()) << line << ": the script does not stall";
  }
  // The waits add up to 0.101 seconds, well within the 0.5 the run lasts.
  ScriptRun ok("wait 0.1\nwait 0\nwait 1e-3\n");
  EXPECT_EQ(ok.player.errors(), 0);
  EXPECT_TRUE(ok.player.finished());
  EXPECT_EQ(ScriptPlayer::Seconds("3600"), 3600.0f) << "an hour, the longest frame time, is the longest wait";

  LogCapture log;
  // Code 3 marks a run that went through with script errors; code 2, above, one that could not
  // start.
  EXPECT_EQ(Main({"--headless", "--script", WriteScript("wait nan\n").string()}), 3) << "the run ends non-zero";
  EXPECT_TRUE(log.Contains("script line 1 (wait): bad seconds 'nan'"));
}

TEST_F(RunnerTest, AByteOrderMarkBeforeTheFirstLineIsDropped) {
  int marks = 0;
  ScriptPlayer::RegisterAction("mark", "mark", [&](const std::vector<std::string>&) -> float {
    ++marks;
    return 0;
  });
  ScriptRun run("\xEF\xBB\xBFmark\nmark\n", 2);
  EXPECT_EQ(run.player.errors(), 0);
  EXPECT_EQ(marks, 2);
  ScriptPlayer inside;  // only the very start holds a mark
  std::string error;
  EXPECT_FALSE(inside.LoadText("mark\n\xEF\xBB\xBFmark\n", &error));
  EXPECT_EQ(error.rfind("script line 2: unknown action", 0), 0u) << error;
}

TEST_F(RunnerTest, QuotesKeepSpacesInAnArgument) {
  std::vector<std::string> seen;
  ScriptPlayer::RegisterAction("say", "say WORDS...", [&](const std::vector<std::string>& a) -> float {
    seen = a;
    return 0;
  });
  // Quotes may open in the middle of a word, so x"y z" is the one argument xy z; "" gives an empty
  // argument, and # drops the rest of the line, quotes included.
  ScriptRun run("say \"left shift\" two \"\" x\"y z\"  # \"a comment\"\n", 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"left shift", "two", "", "xy z"}));
  ScriptPlayer bad;
  std::string error;
  EXPECT_FALSE(bad.LoadText("wait 1\nsay \"left shift\n", &error));
  EXPECT_EQ(error, "script line 2: unclosed quote");
}

TEST_F(RunnerTest, TheProductNameNamesTheDataFolder) {
  const std::string before = Application::productName();
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
  const std::string savedXdg = xdg ? xdg : "";
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  // Clears the path SetUp chose, so that persistentDataPath is worked out from XDG_DATA_HOME and
  // the product name.
  Application::SetPersistentDataPath({});
  // The name becomes one folder under the data home, so an empty name, a dot name or one with a
  // separator is refused and the old name stays.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(Application::SetProductName(bad)) << bad;
  EXPECT_EQ(Application::productName(), before);
  EXPECT_TRUE(Application::SetProductName("sample"));
  EXPECT_EQ(Application::persistentDataPath(), dir_ / "sample");
  Application::SetProductName(before);
  // A variable that was not set is unset again, not left empty, as the two differ to getenv.
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
}

}  // namespace
