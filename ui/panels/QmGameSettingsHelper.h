#pragma once
// The settings panel of the playing screen: a graphics-quality slider, music
// and effects volume sliders, the dynamic-resolution, fog and HDR toggles and
// a button that ends the game.
//
// Rules:
// - Quality and the two volumes live in the settings record
//   (GlobalData::settingData): "OnShow" sets the sliders from it (a slider
//   whose value changes applies it), the sliders store each change in it, and
//   "OnClose" saves it. Nothing applies the stored values at start: they take
//   effect the first time the panel is shown.
// - While the panel is open GlobalData::showUI is set (the orbit camera
//   holds still).
// - Quality: the slider's value to the nearest whole number (a half to the
//   even one); a level other than the engine's current one is applied and
//   stored, the current one is neither.
// - Volumes: v (0 to 1) sets the mixer parameter "BgmVolume" / "SfxVolume"
//   to v x 100 - 90 dB (the mixer's floor, -80 dB, is silence); v outside
//   0 to 1 is brought to the nearer end first.
// - Toggles: at the end of the frame in which one changes, its state goes
//   to the preference store (1 or 0 under "Dynamic Resolution", "Fog
//   Effect", "HDR") and is applied to the engine's graphics switches. The
//   stored preferences are not read at start.
//
//   panel->Show();              // the HUD's 设置 button
//   panel->SetBgmLevel(0.9f);   // music at 0 dB, stored in the record
//
// Scene fields (paths): sliders "videoLevel", "bgmLevel", "sfxLevel";
// toggles "fogEffect", "dynamicResolution", "HDR" (their onValueChanged bind
// "Set_Fog_Effect", "Set_Dynamic_Resolution", "Set_HDR"); a button binds
// "goUserView". Declared, not used by code: toggles "bloomEffect",
// "postEffects", "temporalAntiAliasing", "vSync", "displayFPS", "bgmJingyin",
// "sfxJingyin"; drop-downs "qualityLevel", "resolutionQuality",
// "antiAliasing"; text "fpsText"; plus Widget's.
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"

namespace engine {
class AudioMixer;
}

namespace qmgame {

class QmGameSettingsHelper : public engine::Widget {
 public:
  static constexpr const char* SETTINGS_PATH = "Settings";  // not used
  static constexpr const char* MASTER_MIXER_STRING = "QmAudioMixer";
  static constexpr float VOLUME_DIFFERENCE = 0.1f;  // not used

  // A snapshot of the sound and graphics settings; declared for the panel's
  // later use, read from the mixer and the engine by Current().
  struct SettingsData {
    float masterVolume = 1;
    float musicVolume = 1;
    float effectVolume = 1;
    int textureQuality = 0;
    int antiAliasing = 0;
    int shadowQuality = 2;
    int shadowResolution = 2;
    int shadowCascades = 2;
    bool softParticles = true;
    static SettingsData Current();
  };

  // Kept for the particle effects; nothing draws particles yet.
  static inline float ParticleMultiplier = 1;
  static inline float ParticleLifeTimeMultiplier = 1;

  float deltaTime = 0;  // not used
  engine::Ref<engine::Toggle> bloomEffect, postEffects, fogEffect, dynamicResolution, temporalAntiAliasing, vSync, HDR;
  engine::Ref<engine::Dropdown> qualityLevel, resolutionQuality, antiAliasing;
  engine::Ref<engine::Text> fpsText;
  engine::Ref<engine::Slider> videoLevel, bgmLevel, sfxLevel;
  engine::Ref<engine::Toggle> displayFPS, bgmJingyin, sfxJingyin;

  void SetQualityLevel(float value);
  void SetBgmLevel(float value);
  void SetAudioLevel(float value);
  void Set_Dynamic_Resolution();
  void Set_Fog_Effect();
  void Set_HDR();
  // Ends the game.
  void goUserView();
  // Unloads a loaded scene; otherwise logs "Scene is not loaded : " + name.
  void UnloadSceneAsync(const std::string& name);

  // The game's mixer ("QmAudioMixer"), loaded on first use and kept; null
  // when the resource is missing. Volumes 0 to 1, as the sliders have them.
  static engine::AudioMixer* MasterMixer();
  static float MasterVolume();
  static void SetMasterVolume(float v);
  static float MusicVolume();
  static void SetMusicVolume(float v);
  static float SoundEffectVolume();
  static void SetSoundEffectVolume(float v);
  // The engine's finer quality settings, read and written directly.
  static int TextureQuality();
  static void SetTextureQuality(int v);
  static int AntiAliasing();
  static void SetAntiAliasing(int v);
  static int ShadowQuality();
  static void SetShadowQuality(int v);
  static int ShadowResolution();
  static void SetShadowResolution(int v);
  static int ShadowCascades();
  static void SetShadowCascades(int v);
  static bool SoftParticles();
  static void SetSoftParticles(bool v);
  static void DiscardChanges() {}
  static void ResetData() {}
  static void Save() {}

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  engine::Coroutine SetDynamicResolutionAtEndOfFrame();
  engine::Coroutine SetFogAtEndOfFrame();
  engine::Coroutine SetHdrAtEndOfFrame();
  void OnShow();
  void OnClose();
};

}  // namespace qmgame
