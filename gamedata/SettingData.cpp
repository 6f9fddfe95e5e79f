/*
 * Repairs settings just read from storage, taking fallbacks from a default-constructed record.
 */
#include "gamedata/SettingData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"

namespace qmgame {
namespace {

float Clamped(float v, float lo, float hi, float fallback) {
  // Tested first because clamp's comparisons with NaN are false and it would return the NaN.
  if (std::isnan(v)) return fallback;
  return std::clamp(v, lo, hi);
}

}  // namespace

void SettingData::afterFieldsRead() {
  const SettingData defaults;
  m_BgmVolume = Clamped(m_BgmVolume, 0, 1, defaults.m_BgmVolume);
  m_AudioVolume = Clamped(m_AudioVolume, 0, 1, defaults.m_AudioVolume);
  const float top = static_cast<float>(engine::QualitySettings::names().size() - 1);
  // Both ends are whole, so rounding cannot leave the range: with four levels, 9.7 becomes 3.
  m_QualityLevel = std::nearbyint(Clamped(m_QualityLevel, 0, top, defaults.m_QualityLevel));
}

}  // namespace qmgame
