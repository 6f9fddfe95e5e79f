/*
 * Builds a JSON snapshot that sets the stored settings beside the values the engine reports, so
 * that a difference between them shows. It reads global data, the mixer, the graphics switches and
 * the saved preferences, and changes none of them itself.
 */
#include "ui/panels/PanelsDump.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "gamedata/GlobalData.h"
#include "ui/panels/QmGameSettingsHelper.h"

namespace qmgame {

nlohmann::json DescribeSettings() {
  const GlobalData& g = GlobalData::GetInstance();
  nlohmann::json out;
  out["open"] = g.showUI;
  if (g.settingData)
    out["stored"] = {{"m_BgmVolume", g.settingData->m_BgmVolume},
                     {"m_AudioVolume", g.settingData->m_AudioVolume},
                     {"m_QualityLevel", g.settingData->m_QualityLevel}};
  else
    out["stored"] = nullptr;
  out["quality"] = engine::QualitySettings::GetQualityLevel();
  nlohmann::json mixer = nlohmann::json::object();
  // Without a mixer the section stays an empty object, not null.
  if (engine::AudioMixer* m = QmGameSettingsHelper::MasterMixer())
    for (const char* p : {"MainVolume", "BgmVolume", "SfxVolume"}) {
      float db = 0;
      // A parameter the mixer does not report is left out, so it can't be mistaken for a level of
      // 0 dB.
      if (m->GetFloat(p, db)) mixer[p] = db;
    }
  out["mixer"] = mixer;
  out["switches"] = {{"dynamicResolution", engine::GraphicsSettings::dynamicResolution()},
                     {"fog", engine::GraphicsSettings::fogVisible()},
                     {"hdr", engine::GraphicsSettings::hdr()}};
  nlohmann::json prefs = nlohmann::json::object();
  // A key never saved gives null, which keeps it apart from a saved 0.
  for (const char* key : {"Dynamic Resolution", "Fog Effect", "HDR"})
    prefs[key] = engine::PlayerPrefs::HasKey(key) ? nlohmann::json(engine::PlayerPrefs::GetInt(key)) : nlohmann::json();
  out["prefs"] = prefs;
  return out;
}

}  // namespace qmgame
