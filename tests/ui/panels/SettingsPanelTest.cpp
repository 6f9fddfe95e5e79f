// The settings panel: the sliders store quality and volumes in the settings
// record and drive the engine and the mixer, the record is saved on close and
// shown again on the next opening, the toggles go to the preference store at
// the end of their frame, and the HUD's 设置 opens the panel.
#include "PanelsTestSupport.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "foundation/AudioManager.h"
#include "gamedata/PlayerData.h"
#include "ui/panels/QmGameSettingsHelper.h"
#include "ui/panels/QmPhoneSettingView.h"

namespace panelstest {
namespace {

using qmgame::GlobalData;
using qmgame::QmGameSettingsHelper;

// Opens the settings panel from its template and drives it through its sliders and toggles. A
// change travels from a control to the settings record, then to the quality level or the mixer,
// and closing the panel writes the record to the data folder. The tests read each of those ends
// separately, so a value that stops halfway shows where it stopped. The quality level is
// process-wide state, which the base fixture restores.
class SettingsPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // This has to follow the base set-up, which points the data path at the empty test folder; the
    // record would otherwise be looked up before that folder is in place.
    GlobalData::GetInstance().GameDataInit();  // the slot screen's defaults
    root = Make("Prefabs/UI/SettingsPanel");
    ASSERT_TRUE(root);
    Frames(1);
    panel = Get<QmGameSettingsHelper>(root, "Panel");
    // The fatal checks in a set-up keep the test body from running, so the tests use these
    // pointers without testing them again.
    ASSERT_TRUE(panel);
    quality = Get<engine::Slider>(root, "Panel/Quality/Slider");
    music = Get<engine::Slider>(root, "Panel/Music/Slider");
    effects = Get<engine::Slider>(root, "Panel/Effects/Slider");
    ASSERT_TRUE(quality && music && effects);
  }
  // Looks the record up on each call, so it stays right after ResetForTests has replaced the
  // record. It dereferences without a check and must not be used while there is no record.
  qmgame::SettingData& Stored() { return *GlobalData::GetInstance().settingData; }

  // Plain pointers to objects that the engine owns. They do not follow an Engine::Reset or a
  // destroyed component, so a test that does either must look its controls up again or clear the
  // pointer.
  engine::GameObject* root = nullptr;
  QmGameSettingsHelper* panel = nullptr;
  engine::Slider *quality = nullptr, *music = nullptr, *effects = nullptr;
};

TEST_F(SettingsPanelTest, ChangesAreStoredSavedOnCloseAndShownAtTheNextOpening) {
  EXPECT_EQ(quality->minValue, 1);
  EXPECT_EQ(quality->maxValue, 4);
  EXPECT_TRUE(quality->wholeNumbers);
  EXPECT_FALSE(panel->isVisible()) << "the panel starts closed";

  panel->Show();
  EXPECT_TRUE(GlobalData::GetInstance().showUI);
  music->SetValue(0.5f);
  effects->SetValue(0.9f);
  // Picks a level other than the present one, because a level already in force is neither applied
  // nor stored and the expectations below would prove nothing.
  quality->SetValue(quality->value() == 2 ? 3 : 2);
  const float level = quality->value();
  EXPECT_FLOAT_EQ(Stored().m_BgmVolume, 0.5f);
  EXPECT_FLOAT_EQ(Stored().m_AudioVolume, 0.9f);
  EXPECT_EQ(Stored().m_QualityLevel, level);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(level));
  // The mixer level is 100 times the slider value, less 90: 0.5 gives -40 dB and 0.9 gives 0 dB.
  EXPECT_FLOAT_EQ(Decibels("BgmVolume"), -40);
  EXPECT_NEAR(Decibels("SfxVolume"), 0, 1e-4);
  EXPECT_FALSE(std::filesystem::exists(dataDir_ / "Strongbox" / "saveSetting.json")) << "nothing written while open";

  panel->Close();
  EXPECT_FALSE(GlobalData::GetInstance().showUI);
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "Strongbox" / "saveSetting.json"));

  // A new run: the engine and the mixer start from their own defaults, the
  // record from the file; opening the panel applies what was stored.
  engine::Engine::Reset();
  engine::AudioMixer::ClearCache();
  // The level was changed above and outlives the engine, so it is set by hand here to stand for a
  // new process.
  engine::QualitySettings::SetQualityLevel(3);
  GlobalData::ResetForTests();
  GlobalData::GetInstance().GameDataInit();
  EXPECT_FLOAT_EQ(Stored().m_BgmVolume, 0.5f);
  EXPECT_FLOAT_EQ(Stored().m_AudioVolume, 0.9f);
  EXPECT_EQ(Stored().m_QualityLevel, level);
  // Only root is assigned again; panel and the three slider members still belong to the former
  // engine, which is why the lines below fetch the controls by path.
  root = Make("Prefabs/UI/SettingsPanel");
  Frames(1);
  // The record already holds 0.5 at this point, which would be -40 dB, so 0 dB shows that neither
  // loading the record nor creating the panel touches the mixer.
  EXPECT_FLOAT_EQ(Decibels("BgmVolume"), 0) << "stored volumes wait for the panel";
  Get<QmGameSettingsHelper>(root, "Panel")->Show();
  EXPECT_FLOAT_EQ(Get<engine::Slider>(root, "Panel/Music/Slider")->value(), 0.5f);
  EXPECT_FLOAT_EQ(Get<engine::Slider>(root, "Panel/Effects/Slider")->value(), 0.9f);
  EXPECT_EQ(Get<engine::Slider>(root, "Panel/Quality/Slider")->value(), level);
  EXPECT_FLOAT_EQ(Decibels("BgmVolume"), -40);
  EXPECT_NEAR(Decibels("SfxVolume"), 0, 1e-4);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), static_cast<int>(level));
}

TEST_F(SettingsPanelTest, VolumesMapOntoTheMixerAndStayInRange) {
  // One input and the two places it ends in. The value is clamped to 0..1 before it is stored,
  // with NAN going to 0, and the level follows from the clamped value: 7 becomes 1, and 100 * 1 -
  // 90 = 10 dB.
  struct Case {
    float value, stored, decibels;
  } cases[] = {
      {1, 1, 10},          // the top is a 10 dB boost
      {0.9f, 0.9f, 0},     // unity gain
      {0.5f, 0.5f, -40},
      {0, 0, -80},         // -90 dB asked: the mixer's floor, silence
      {7, 1, 10},          // out of range (a damaged settings file): the nearer end
      {-2, 0, -80},
      {NAN, 0, -80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    panel->SetBgmLevel(c.value);
    panel->SetAudioLevel(c.value);
    EXPECT_FLOAT_EQ(Stored().m_BgmVolume, c.stored);
    EXPECT_FLOAT_EQ(Stored().m_AudioVolume, c.stored);
    EXPECT_NEAR(Decibels("BgmVolume"), c.decibels, 1e-4);
    EXPECT_NEAR(Decibels("SfxVolume"), c.decibels, 1e-4);
    // The getter works back from the mixer's level, (dB + 90) / 100. At 0 the mixer stands at its
    // floor of -80 and not at -90, so the result is (-80 + 90) / 100 = 0.1 instead of 0.
    EXPECT_NEAR(QmGameSettingsHelper::MusicVolume(), c.stored == 0 ? 0.1f : c.stored, 1e-5) << "the getter inverts";
  }
}

TEST_F(SettingsPanelTest, SlidersThatOutliveThePanelChangeNothing) {
  panel->Show();
  music->SetValue(0.5f);
  ASSERT_FLOAT_EQ(Stored().m_BgmVolume, 0.5f);
  // The immediate form removes the component before the next statement, so the slider changes
  // below run with no panel behind them; a handler still bound to it would use a destroyed object.
  engine::DestroyImmediate(panel);  // the component only: its sliders stay
  panel = nullptr;
  music->SetValue(0.2f);
  effects->SetValue(0.2f);
  quality->SetValue(quality->value() == 2 ? 3 : 2);
  EXPECT_FLOAT_EQ(Stored().m_BgmVolume, 0.5f);
  EXPECT_FLOAT_EQ(Decibels("BgmVolume"), -40);
}

TEST_F(SettingsPanelTest, TheEffectsSliderIsHeardInThePlayedSounds) {
  ASSERT_TRUE(Make("Prefabs/Audio/AudioManager"));
  Frames(1);
  panel->Show();
  effects->SetValue(0.5f);
  AudioManager::Play("hit");
  Frames(1);
  // Stops the test on an empty history, where back() would be undefined.
  ASSERT_FALSE(engine::AudioSystem::Get().history().empty());
  const auto& played = engine::AudioSystem::Get().history().back();
  EXPECT_EQ(played.clip, "hit");
  // The slider at 0.5 means 100 * 0.5 - 90 = -40 dB, so the whole figure recorded with the sound
  // comes from the effects volume.
  EXPECT_FLOAT_EQ(played.decibels, -40);
}

TEST_F(SettingsPanelTest, QualityIsAppliedAndStoredOnlyWhenItChanges) {
  engine::QualitySettings::SetQualityLevel(2);
  // The record is made to differ from the engine's level, so the first two rows can tell a skipped
  // store (still 1) from a store of the same level (2).
  Stored().m_QualityLevel = 1;
  struct Case {
    float value;
    int level;          // the engine's level after
    float stored;       // the record's level after
  } cases[] = {
      {2, 2, 1},        // the level in force: neither applied nor stored
      {2.5f, 2, 1},     // a half goes to the even neighbour: still 2
      {3.5f, 4, 4},
      {3.2f, 3, 3},
      {NAN, 3, 3},
  };
  // The rows build on each other: each starts from the level the previous one left. The last row
  // keeps 3 because 3.2 was rounded to it just before, and what is stored is the rounded level,
  // not the value passed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    panel->SetQualityLevel(c.value);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(Stored().m_QualityLevel, c.stored);
  }
}

TEST_F(SettingsPanelTest, TogglesAreStoredAndAppliedAtTheEndOfTheirFrame) {
  struct Case {
    const char* toggle;
    const char* key;
    // A plain function pointer is enough, since the lambdas in the table capture nothing. The fog
    // row needs both the scene's fog and its visibility switch.
    bool (*applied)();
  } cases[] = {
      {"Panel/DynamicResolution", "Dynamic Resolution", [] { return engine::GraphicsSettings::dynamicResolution(); }},
      {"Panel/Fog", "Fog Effect", [] { return engine::RenderSettings::fog() && engine::GraphicsSettings::fogVisible(); }},
      {"Panel/Hdr", "HDR", [] { return engine::GraphicsSettings::hdr(); }},
  };
  engine::RenderSettings::SetFog(false);  // a scene without fog: the toggle brings it
  panel->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto* toggle = Get<engine::Toggle>(root, c.toggle);
    ASSERT_TRUE(toggle);
    // Starting from the opposite of the present state makes both steps real changes, and the
    // second one returns the toggle to where it was.
    const bool first = !toggle->isOn();
    for (bool on : {first, !first}) {
      // The -1 stands for a key not stored yet, which keeps it apart from a stored 0.
      const int before = engine::PlayerPrefs::GetInt(c.key, -1);
      toggle->SetIsOn(on);
      EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), before) << "not before the frame ends";
      Frames(1);
      EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), on ? 1 : 0);
      EXPECT_EQ(c.applied(), on);
    }
  }
  // Reads the store again from its file, so the check below does not rest on values held in
  // memory. The fog toggle ended as it began, switched on, hence the 1.
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Fog Effect", -1), 1) << "the file holds them";
}

TEST_F(SettingsPanelTest, TheHudSettingsButtonOpensThePanel) {
  // The HUD is given a fresh character before it is created, as the fixture sets up the settings
  // but no character.
  GlobalData::GetInstance().playerData = std::make_shared<qmgame::PlayerData>();
  engine::GameObject* hud = Make("Prefabs/UI/Hud");
  ASSERT_TRUE(hud);
  root->SetName("SettingsPanel");  // as "mapUI" names it
  Frames(2);
  TapOn(Child(hud, "RightMenu/Btn5"));
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(GlobalData::GetInstance().showUI);
  Frames(4);
  TapOn(Child(root, "Panel/Close"));
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(GlobalData::GetInstance().showUI);
}

TEST_F(SettingsPanelTest, APanelWithoutItsControlsOpensClosesAndQuits) {
  // The object carries this one component and has no children, so each lookup of a slider or
  // toggle comes back empty.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<QmGameSettingsHelper>();
  Frames(1);
  bare->Show();
  bare->Set_Fog_Effect();
  // The toggle's setting is written at the end of the frame, so a frame must pass before the store
  // is read.
  Frames(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Fog Effect", -1), 0) << "no toggle reads as off";
  bare->Close();
  EXPECT_FALSE(GlobalData::GetInstance().showUI);
  // Cleared first so that a request seen below can only come from goUserView, and cleared again
  // afterwards because the flag is static and would reach later tests.
  engine::Application::ClearQuit();
  bare->goUserView();
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ClearQuit();

  engine::LogCapture log;
  bare->UnloadSceneAsync("mapNowhere");
  EXPECT_TRUE(log.Contains("Scene is not loaded : mapNowhere"));

  // "mapUI" opened without the slot screen: no settings record to show or save.
  std::filesystem::remove(dataDir_ / "Strongbox" / "saveSetting.json");  // the bare panel's close wrote it
  // Drops the record that the fixture created, so Stored() cannot be used from here on; the checks
  // look at the mixer and the file instead.
  GlobalData::ResetForTests();
  panel->Show();
  EXPECT_TRUE(GlobalData::GetInstance().showUI);
  music->SetValue(0.2f);
  EXPECT_NEAR(Decibels("BgmVolume"), -70, 1e-4) << "the mixer still follows";
  panel->Close();
  EXPECT_FALSE(GlobalData::GetInstance().showUI);
  EXPECT_FALSE(std::filesystem::exists(dataDir_ / "Strongbox" / "saveSetting.json"));
}

// Runs without the panel fixture and therefore resets the engine itself, before and after.
TEST(PhoneSettingViewTest, BarsAreAShareOfTheirLengthAndNeverLonger) {
  engine::Engine::Reset();
  auto* go = engine::GameObject::Create("Phone");
  auto* view = go->AddComponent<qmgame::QmPhoneSettingView>();
  auto* bar = engine::GameObject::Create("HpBar");
  bar->transform()->SetParent(go->transform());
  auto* rect = bar->AddComponent<engine::RectTransform>();
  // The full bar is 200 wide, so 166 of 500 gives 166 / 500 * 200 = 66.4. A current value above
  // the maximum stops at 200, and a maximum of 0 gives an empty bar instead of a division by zero.
  struct Case {
    uint32_t current, maximum;
    float width;
  } cases[] = {{166, 500, 66.4f}, {500, 500, 200}, {900, 500, 200}, {0, 500, 0}, {5, 0, 0}};
  for (const Case& c : cases) {
    view->SetBar("HpBar", c.current, c.maximum);
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, c.width) << c.current << "/" << c.maximum;
  }
  view->SetBar("NoSuchBar", 1, 2);  // nothing to size
  view->SetQualityLevel(2.5f);
  engine::Engine::Reset();
}

}  // namespace
}  // namespace panelstest
