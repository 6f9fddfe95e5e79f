/*
 * Connects the settings controls to the audio mixer, the quality settings and the graphics
 * switches. Sliders work in both directions: showing the panel pushes the setting record into
 * them, their events apply each value and write it back to the record, and closing the panel saves
 * it. Toggles bypass that record; their state goes to PlayerPrefs and takes effect at the end of
 * the frame. The static accessors need no panel and read the live engine state, which
 * SettingsData::Current gathers into one snapshot.
 */
#include "ui/panels/QmGameSettingsHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "foundation/QmEngineTools.h"
#include "gamedata/GlobalData.h"
#include "gamedata/SettingData.h"

namespace qmgame {
namespace {

// Linear in decibels: 0 gives -90 dB, 0.5 gives -40 dB and 1 gives +10 dB.
float ToDecibels(float v) { return v * 100 - 90; }
// The exact inverse of ToDecibels, so -40 dB reads back as 0.5. The two must be changed together.
float FromDecibels(float db) { return (db + 90) * 0.01f; }
// NaN is caught first because clamp's comparisons are all false for it and would let it through.
float InRange(float v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f); }

// A missing mixer or parameter reads as 0, which callers cannot tell from a volume really set to
// -90 dB.
float GetVolume(const char* parameter) {
  float db = 0;
  engine::AudioMixer* mixer = QmGameSettingsHelper::MasterMixer();
  if (!mixer || !mixer->GetFloat(parameter, db)) return 0;
  return FromDecibels(db);
}

// Does not clamp, so callers must pass 0 to 1; the slider handlers ensure that with InRange.
// Without a mixer the change is dropped.
void SetVolume(const char* parameter, float v) {
  if (engine::AudioMixer* mixer = QmGameSettingsHelper::MasterMixer()) mixer->SetFloat(parameter, ToDecibels(v));
}

// Stores a toggle's state under `key` and reads it back.
int StoreSwitch(const engine::Ref<engine::Toggle>& toggle, const char* key) {
  // An unbound toggle counts as off, so running its method stores 0 and switches the effect off.
  engine::PlayerPrefs::SetInt(key, toggle && toggle->isOn() ? 1 : 0);
  return engine::PlayerPrefs::GetInt(key, 0);
}

}  // namespace

void QmGameSettingsHelper::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.Read("deltaTime", deltaTime);
  f.ReadRef("bloomEffect", bloomEffect);
  f.ReadRef("postEffects", postEffects);
  f.ReadRef("fogEffect", fogEffect);
  f.ReadRef("dynamicResolution", dynamicResolution);
  f.ReadRef("temporalAntiAliasing", temporalAntiAliasing);
  f.ReadRef("vSync", vSync);
  f.ReadRef("HDR", HDR);
  f.ReadRef("qualityLevel", qualityLevel);
  f.ReadRef("resolutionQuality", resolutionQuality);
  f.ReadRef("antiAliasing", antiAliasing);
  f.ReadRef("fpsText", fpsText);
  f.ReadRef("videoLevel", videoLevel);
  f.ReadRef("bgmLevel", bgmLevel);
  f.ReadRef("sfxLevel", sfxLevel);
  f.ReadRef("displayFPS", displayFPS);
  f.ReadRef("bgmJingyin", bgmJingyin);
  f.ReadRef("sfxJingyin", sfxJingyin);
}

void QmGameSettingsHelper::Start() {
  // The slider's value is the quality level itself, passed on without an offset. The value is
  // refitted silently, so narrowing the range does not count as a player's choice.
  if (videoLevel) {
    videoLevel->minValue = 1;
    videoLevel->maxValue = 4;
    videoLevel->wholeNumbers = true;
    videoLevel->SetValueWithoutNotify(videoLevel->value());  // into the new range
  }
  // The sliders may outlive the panel: their listeners hold it by reference.
  const engine::Ref<QmGameSettingsHelper> self = this;
  if (videoLevel)
    videoLevel->onValueChanged.AddListener([self](float v) {
      if (self) self->SetQualityLevel(v);
    });
  if (bgmLevel)
    bgmLevel->onValueChanged.AddListener([self](float v) {
      if (self) self->SetBgmLevel(v);
    });
  if (sfxLevel)
    sfxLevel->onValueChanged.AddListener([self](float v) {
      if (self) self->SetAudioLevel(v);
    });
  // These run the panel's own show and close steps through the same guarded reference as the
  // sliders.
  RegisterListener("OnShow", [self] {
    if (self) self->OnShow();
  });
  RegisterListener("OnClose", [self] {
    if (self) self->OnClose();
  });
}

void QmGameSettingsHelper::OnShow() {
  GlobalData& g = GlobalData::GetInstance();
  // Set before the record is checked, so it pairs with OnClose, which clears it whether or not
  // there is a record.
  g.showUI = true;
  if (!g.settingData) return;  // the slot screen was skipped: nothing to show
  const SettingData s = *g.settingData;  // a slider's event changes the record
  // SetValue notifies, unlike the call in Start, so opening the panel can also apply the stored
  // levels to the engine through the listeners.
  if (videoLevel) videoLevel->SetValue(s.m_QualityLevel);
  if (bgmLevel) bgmLevel->SetValue(s.m_BgmVolume);
  if (sfxLevel) sfxLevel->SetValue(s.m_AudioVolume);
}

void QmGameSettingsHelper::OnClose() {
  GlobalData& g = GlobalData::GetInstance();
  g.showUI = false;
  // Slider moves change the record in memory only; this one save covers all changes made while the
  // panel was open.
  if (g.settingData) g.SaveSettingData();
}

void QmGameSettingsHelper::SetQualityLevel(float value) {
  // NaN has no integer value and the cast below would be undefined for it, so the current level
  // stays.
  if (std::isnan(value)) return;
  // Under the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  const int level = static_cast<int>(std::nearbyint(value));
  // Leaves before the record is written, so a repeated level changes neither the engine nor the
  // record.
  if (level == engine::QualitySettings::GetQualityLevel()) return;
  engine::QualitySettings::SetQualityLevel(level);
  // Reads the level back from the engine, so the record holds what is in force and not merely what
  // was asked for.
  if (auto& s = GlobalData::GetInstance().settingData)
    s->m_QualityLevel = static_cast<float>(engine::QualitySettings::GetQualityLevel());
}

void QmGameSettingsHelper::SetBgmLevel(float value) {
  // One bounded value goes to both mixer and record, so they agree: 1.3 becomes 1, heard as +10
  // dB, and NaN becomes 0.
  const float v = InRange(value);
  SetMusicVolume(v);
  if (auto& s = GlobalData::GetInstance().settingData) s->m_BgmVolume = v;
}

void QmGameSettingsHelper::SetAudioLevel(float value) {
  // Bounded as for the music, but sent to the sound effect parameter and kept in its own field of
  // the record.
  const float v = InRange(value);
  SetSoundEffectVolume(v);
  if (auto& s = GlobalData::GetInstance().settingData) s->m_AudioVolume = v;
}

// The three toggle methods only start a coroutine. The toggle is read when that resumes at the end
// of the frame, so several changes within one frame settle on the last state.
void QmGameSettingsHelper::Set_Dynamic_Resolution() { StartCoroutine(SetDynamicResolutionAtEndOfFrame()); }
void QmGameSettingsHelper::Set_Fog_Effect() { StartCoroutine(SetFogAtEndOfFrame()); }
void QmGameSettingsHelper::Set_HDR() { StartCoroutine(SetHdrAtEndOfFrame()); }

// The renderer draws through one set of graphics switches, which stands for
// every camera of the scene.
engine::Coroutine QmGameSettingsHelper::SetDynamicResolutionAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  engine::GraphicsSettings::SetDynamicResolution(StoreSwitch(dynamicResolution, "Dynamic Resolution") == 1);
}

// Fog on or off for the scene now; switched off it also stays off on the maps
// loaded later, switched on they bring their own fog again.
engine::Coroutine QmGameSettingsHelper::SetFogAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  const bool on = StoreSwitch(fogEffect, "Fog Effect") == 1;
  engine::RenderSettings::SetFog(on);
  // Two separate settings: the line above changes the current scene's fog, this one governs the
  // maps loaded later.
  engine::GraphicsSettings::SetFogEnabled(on);
}

engine::Coroutine QmGameSettingsHelper::SetHdrAtEndOfFrame() {
  co_await engine::EndOfFrame{};
  engine::GraphicsSettings::SetHdr(StoreSwitch(HDR, "HDR") == 1);
}

// Ends the whole application; it does not switch to another view.
void QmGameSettingsHelper::goUserView() { QmEngineTools::QuitApplication(); }

// Looks the scene up first, so a name that is not loaded is only logged and never reaches the
// unload call.
void QmGameSettingsHelper::UnloadSceneAsync(const std::string& name) {
  auto& scenes = engine::Engine::Get().scenes();
  if (scenes.GetSceneByName(name))
    scenes.UnloadSceneAsync(name);
  else
    engine::Log::Info("Scene is not loaded : " + name);
}

// May be null, which the volume helpers treat as no mixer: reads give 0 and writes do nothing.
engine::AudioMixer* QmGameSettingsHelper::MasterMixer() {
  // The engine keeps a loaded mixer for the run: every sound source routed to
  // it hears these parameters.
  return engine::AudioMixer::Load(MASTER_MIXER_STRING).get();
}

float QmGameSettingsHelper::MasterVolume() { return GetVolume("MainVolume"); }
void QmGameSettingsHelper::SetMasterVolume(float v) { SetVolume("MainVolume", v); }
float QmGameSettingsHelper::MusicVolume() { return GetVolume("BgmVolume"); }
void QmGameSettingsHelper::SetMusicVolume(float v) { SetVolume("BgmVolume", v); }
float QmGameSettingsHelper::SoundEffectVolume() { return GetVolume("SfxVolume"); }
void QmGameSettingsHelper::SetSoundEffectVolume(float v) { SetVolume("SfxVolume", v); }

namespace {
// Works on a copy of the whole details block and hands it back, so a setter changes its own field
// and keeps the others. Changing the copy alone would have no effect without SetDetails.
template <class F>
void ChangeDetails(F&& change) {
  auto d = engine::QualitySettings::details();
  change(d);
  engine::QualitySettings::SetDetails(d);
}
}  // namespace

// The accessors from here on expose one details field each, with raw values and no range check of
// their own.
int QmGameSettingsHelper::TextureQuality() { return engine::QualitySettings::details().masterTextureLimit; }
void QmGameSettingsHelper::SetTextureQuality(int v) { ChangeDetails([v](auto& d) { d.masterTextureLimit = v; }); }
int QmGameSettingsHelper::AntiAliasing() { return engine::QualitySettings::details().antiAliasing; }
void QmGameSettingsHelper::SetAntiAliasing(int v) { ChangeDetails([v](auto& d) { d.antiAliasing = v; }); }
int QmGameSettingsHelper::ShadowQuality() { return engine::QualitySettings::details().shadows; }
void QmGameSettingsHelper::SetShadowQuality(int v) { ChangeDetails([v](auto& d) { d.shadows = v; }); }
int QmGameSettingsHelper::ShadowResolution() { return engine::QualitySettings::details().shadowResolution; }
void QmGameSettingsHelper::SetShadowResolution(int v) { ChangeDetails([v](auto& d) { d.shadowResolution = v; }); }
int QmGameSettingsHelper::ShadowCascades() { return engine::QualitySettings::details().shadowCascades; }
void QmGameSettingsHelper::SetShadowCascades(int v) { ChangeDetails([v](auto& d) { d.shadowCascades = v; }); }
bool QmGameSettingsHelper::SoftParticles() { return engine::QualitySettings::details().softParticles; }
void QmGameSettingsHelper::SetSoftParticles(bool v) { ChangeDetails([v](auto& d) { d.softParticles = v; }); }

QmGameSettingsHelper::SettingsData QmGameSettingsHelper::SettingsData::Current() {
  SettingsData s;
  // The volumes are converted back from the mixer's decibels, so they show what is set there and
  // not the saved record.
  s.masterVolume = MasterVolume();
  s.musicVolume = MusicVolume();
  s.effectVolume = SoundEffectVolume();
  // Fetched once, so all the quality fields below come from the same reading.
  const auto d = engine::QualitySettings::details();
  s.textureQuality = d.masterTextureLimit;
  s.antiAliasing = d.antiAliasing;
  s.shadowQuality = d.shadows;
  s.shadowResolution = d.shadowResolution;
  s.shadowCascades = d.shadowCascades;
  s.softParticles = d.softParticles;
  return s;
}

}  // namespace qmgame
