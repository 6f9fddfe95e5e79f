// Settings and the desktop login end to end, as a player does it from a
// fresh data folder: the agreement, 账号登录 (the local profile is made and
// the slot screen opens), a new character, the HUD's 设置 with the music
// volume and the quality changed; the next run logs in with the same profile
// and shows the stored settings, which take effect when the panel opens.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "gamedata/strongbox/Strongbox.h"
#include "tests/app/AppTestSupport.h"

namespace {

class SettingsScriptTest : public GameProcessTest {
 protected:
  SettingsScriptTest() : GameProcessTest("settings", 4) {}
  nlohmann::ordered_json StoredSettings() const {
    UseSaveFolder();
    return qmgame::StrongboxReader::Create("saveSetting").ReadJson("settingData");
  }
};

TEST_F(SettingsScriptTest, ADesktopLoginANewCharacterAndSettingsKeptForTheNextRun) {
  ASSERT_EQ(Play("wait 0.2\n"
                 "tap Canvas/XieyiInfoView/Box/Accept\n"
                 "wait 0.2\n"
                 "tap Canvas/LoginButton\n"
                 "wait 0.3\n"
                 "dump " + Path("login.json") + "\n"
                 "tap Canvas/GenPlayerButton\n"
                 "wait 0.3\n"
                 "tap Canvas/Race1\n"
                 "wait 4\n"
                 "tap Hud/RightMenu/Btn5\n"
                 "wait 0.3\n"
                 "dump " + Path("opened.json") + "\n"
                 "tap SettingsPanel/Panel/Music/Slider\n"
                 "tap SettingsPanel/Panel/Quality/Slider\n"
                 "tap SettingsPanel/Panel/Close\n"
                 "wait 0.5\n"
                 "dump " + Path("closed.json") + "\n"
                 "quit\n"),
            0)
      << Output();
  const nlohmann::json login = Read("login.json");
  ASSERT_TRUE(login.is_object()) << Output();
  EXPECT_EQ(login["scenes"], nlohmann::json::array({"SelectPlayer"})) << "the login opened the slot screen";
  EXPECT_EQ(login["online"]["accountPlatform"], "desktop");
  EXPECT_TRUE(login["online"]["tapInit"]);
  EXPECT_EQ(login["online"]["localProfile"]["name"], "本机修士");
  const std::string profileId = login["online"]["localProfile"]["id"];

  const nlohmann::json opened = Read("opened.json");
  EXPECT_EQ(opened["scenes"][0], "mapUI");
  EXPECT_TRUE(opened["settings"]["open"]);
  EXPECT_EQ(opened["settings"]["stored"]["m_BgmVolume"], 1.0);
  EXPECT_EQ(opened["settings"]["stored"]["m_QualityLevel"], 1.0);
  EXPECT_EQ(opened["settings"]["quality"], 1) << "the stored default level, applied by the opening";

  const nlohmann::json closed = Read("closed.json");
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
                 "dump " + Path("again.json") + "\n"
                 "tap Canvas/PlayerDataView1\n"
                 "wait 4\n"
                 "dump " + Path("before.json") + "\n"
                 "tap Hud/RightMenu/Btn5\n"
                 "wait 0.3\n"
                 "dump " + Path("reopened.json") + "\n"
                 "quit\n"),
            0)
      << Output();
  const nlohmann::json again = Read("again.json");
  EXPECT_EQ(again["scenes"], nlohmann::json::array({"SelectPlayer"}));
  EXPECT_EQ(again["online"]["localProfile"]["id"], profileId) << "the same local profile";

  const nlohmann::json before = Read("before.json");
  EXPECT_EQ(before["scenes"][0], "mapUI");
  EXPECT_EQ(before["settings"]["stored"]["m_BgmVolume"], 0.5) << "read back at the slot screen";
  EXPECT_EQ(before["settings"]["stored"]["m_QualityLevel"], 2.0);
  EXPECT_EQ(before["settings"]["mixer"]["BgmVolume"], 0.0) << "not applied at start";
  EXPECT_EQ(before["settings"]["quality"], 3) << "the engine's own level until the panel opens";

  const nlohmann::json reopened = Read("reopened.json");
  EXPECT_EQ(reopened["settings"]["mixer"]["BgmVolume"], -40.0) << "the panel applies what was stored";
  EXPECT_EQ(reopened["settings"]["quality"], 2);
}

}  // namespace
