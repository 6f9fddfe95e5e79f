// Settings and the desktop login end to end, as a player does it from a
// fresh data folder: the agreement, 账号登录 (the local profile is made and
// the slot screen opens), a new character, the HUD's 设置 with the music
// volume and the quality changed; the next run logs in with the same profile
// and shows the stored settings, which take effect when the panel opens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "gamedata/strongbox/Strongbox.h"

namespace {

namespace fs = std::filesystem;

class SettingsScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qmgame_settings_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
  }
  void TearDown() override {
    engine::Application::SetPersistentDataPath({});
    fs::remove_all(dir_);
  }
  // Runs `script` (dump names are files in the test folder) on the one data
  // folder; returns the exit code.
  int Play(const std::string& script) {
    std::ofstream(dir_ / "play.txt") << script;
    const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + QM_GAME_BINARY +
                                "' --headless --seed 4 --frame-time 0.02 --data-dir '" + (dir_ / "data").string() +
                                "' --script '" + (dir_ / "play.txt").string() + "' > '" + (dir_ / "out.txt").string() +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string D(const char* name) const { return (dir_ / name).string(); }
  nlohmann::json Dump(const char* name) const {
    std::ifstream in(dir_ / name);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  }
  std::string Output() const {
    std::ifstream in(dir_ / "out.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  nlohmann::ordered_json StoredSettings() const {
    engine::Application::SetPersistentDataPath(dir_ / "data");
    return qmgame::StrongboxReader::Create("saveSetting").ReadJson("settingData");
  }
  fs::path dir_;
};

TEST_F(SettingsScriptTest, ADesktopLoginANewCharacterAndSettingsKeptForTheNextRun) {
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "wait 0.2\n"
                 "tap Canvas/LoginButton\n"
                 "wait 0.3\n"
                 "dump " + D("login.json") + "\n"
                 "tap Canvas/GenPlayerButton\n"
                 "wait 0.3\n"
                 "tap Canvas/Race1\n"
                 "wait 4\n"
                 "tap Hud/RightMenu/Btn5\n"
                 "wait 0.3\n"
                 "dump " + D("opened.json") + "\n"
                 "tap SettingsPanel/Panel/Music/Slider\n"
                 "tap SettingsPanel/Panel/Quality/Slider\n"
                 "tap SettingsPanel/Panel/Close\n"
                 "wait 0.5\n"
                 "dump " + D("closed.json") + "\n"
                 "quit\n"),
            0)
      << Output();
  const nlohmann::json login = Dump("login.json");
  ASSERT_TRUE(login.is_object()) << Output();
  EXPECT_EQ(login["scenes"], nlohmann::json::array({"SelectPlayer"})) << "the login opened the slot screen";
  EXPECT_EQ(login["online"]["accountPlatform"], "desktop");
  EXPECT_TRUE(login["online"]["tapInit"]);
  EXPECT_EQ(login["online"]["localProfile"]["name"], "本机修士");
  const std::string profileId = login["online"]["localProfile"]["id"];

  const nlohmann::json opened = Dump("opened.json");
  EXPECT_EQ(opened["scenes"][0], "mapUI");
  EXPECT_TRUE(opened["settings"]["open"]);
  EXPECT_EQ(opened["settings"]["stored"]["m_BgmVolume"], 1.0);
  EXPECT_EQ(opened["settings"]["stored"]["m_QualityLevel"], 1.0);
  EXPECT_EQ(opened["settings"]["quality"], 1) << "the stored default level, applied by the opening";

  const nlohmann::json closed = Dump("closed.json");
  EXPECT_FALSE(closed["settings"]["open"]);
  EXPECT_EQ(closed["settings"]["stored"]["m_BgmVolume"], 0.5) << "the slider's middle";
  EXPECT_EQ(closed["settings"]["mixer"]["BgmVolume"], -40.0);
  EXPECT_EQ(closed["settings"]["stored"]["m_QualityLevel"], 2.0);
  EXPECT_EQ(closed["settings"]["quality"], 2);
  const auto stored = StoredSettings();
  EXPECT_EQ(stored["m_BgmVolume"], 0.5) << stored.dump();
  EXPECT_EQ(stored["m_AudioVolume"], 1.0);
  EXPECT_EQ(stored["m_QualityLevel"], 2.0);

  // The next run: the same profile logs in at once, the first slot plays on.
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "wait 0.2\n"
                 "tap Canvas/LoginButton\n"
                 "wait 0.3\n"
                 "dump " + D("again.json") + "\n"
                 "tap Canvas/PlayerDataView1\n"
                 "wait 4\n"
                 "dump " + D("before.json") + "\n"
                 "tap Hud/RightMenu/Btn5\n"
                 "wait 0.3\n"
                 "dump " + D("reopened.json") + "\n"
                 "quit\n"),
            0)
      << Output();
  const nlohmann::json again = Dump("again.json");
  EXPECT_EQ(again["scenes"], nlohmann::json::array({"SelectPlayer"}));
  EXPECT_EQ(again["online"]["localProfile"]["id"], profileId) << "the same local profile";

  const nlohmann::json before = Dump("before.json");
  EXPECT_EQ(before["scenes"][0], "mapUI");
  EXPECT_EQ(before["settings"]["stored"]["m_BgmVolume"], 0.5) << "read back at the slot screen";
  EXPECT_EQ(before["settings"]["stored"]["m_QualityLevel"], 2.0);
  EXPECT_EQ(before["settings"]["mixer"]["BgmVolume"], 0.0) << "not applied at start";
  EXPECT_EQ(before["settings"]["quality"], 3) << "the engine's own level until the panel opens";

  const nlohmann::json reopened = Dump("reopened.json");
  EXPECT_EQ(reopened["settings"]["mixer"]["BgmVolume"], -40.0) << "the panel applies what was stored";
  EXPECT_EQ(reopened["settings"]["quality"], 2);
}

}  // namespace
