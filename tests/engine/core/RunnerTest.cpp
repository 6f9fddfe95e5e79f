// The runner and its scripts as the executable drives them: the first scene,
// the dump sections, the command line and the script's numbers.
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

class RunnerTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedRoot_ = Resources::AssetRoot();
    dir_ = std::filesystem::temp_directory_path() / ("runner_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "assets" / "scenes");
    WriteScene("First", R"({"objects": [{"name": "Marker"}, {"name": "Other"}]})");
    Runner::SetDefaultScene("First");
    Application::ClearQuit();
  }
  void TearDown() override {
    Resources::SetAssetRoot(savedRoot_);
    Runner::SetDefaultScene("");
    Application::ClearQuit();
    std::filesystem::remove_all(dir_);
    EngineTest::TearDown();
  }
  void WriteScene(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / "assets" / "scenes" / (name + ".json")) << text;
  }
  std::filesystem::path WriteScript(const std::string& text) const {
    const auto p = dir_ / "script.txt";
    std::ofstream(p) << text;
    return p;
  }
  // Runs the command line as the executable would; `err` gets standard error.
  int Main(std::vector<std::string> args, std::string* err = nullptr, std::string* out = nullptr) {
    args.insert(args.begin(), "game");
    const bool hasAssets = std::find(args.begin(), args.end(), "--assets") != args.end();
    if (!hasAssets) {
      args.push_back("--assets");
      args.push_back((dir_ / "assets").string());
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int code = Runner::Main(static_cast<int>(argv.size()), argv.data());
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
  EXPECT_EQ(Main({"--headless", "--script", WriteScript("probe\ndump " + dump.string() + "\n").string()}), 0);
  EXPECT_EQ(sceneSeen, "First");
  EXPECT_TRUE(markerSeen);
  const auto state = nlohmann::json::parse(ReadWholeFile(dump).value_or("null"));
  EXPECT_EQ(state.value("activeScene", ""), "First");
  EXPECT_EQ(state.value("objects", 0), 2);
}

TEST_F(RunnerTest, DumpHoldsTheEngineViewAndEverySection) {
  struct Restore {
    ~Restore() {
      DumpSections::Remove("player");
      DumpSections::Remove("broken");
    }
  } restore;
  EXPECT_TRUE(DumpSections::Add("player", [] { return nlohmann::json{{"hp", 90}}; }));
  EXPECT_TRUE(DumpSections::Add("player", [] { return nlohmann::json{{"hp", 100}}; })) << "adding again replaces";
  EXPECT_TRUE(DumpSections::Add("broken", []() -> nlohmann::json { throw std::runtime_error("no record"); }));
  LogCapture log;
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

}  // namespace
