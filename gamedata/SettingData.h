#pragma once
// The player's settings: music and effect volumes and the graphics quality
// level. Stored under root "saveSetting", key "settingData"; the field list
// is the member order of the stored object.
#include "foundation/records/Fields.h"

namespace qmgame {

class SettingData {
 public:
  float m_BgmVolume = 1;      // music, 0 to 1
  float m_AudioVolume = 1;    // sound effects, 0 to 1
  float m_QualityLevel = 1;   // the engine's quality level, a whole number
  bool m_ShowFps = true;

  // Nothing to set up beyond the defaults.
  void InitData() {}

  // After reading a stored record: a volume outside 0 to 1 is brought to the
  // nearer end; a quality level becomes the nearest whole number within the
  // engine's levels. A value that is not a number at all takes its default.
  void afterFieldsRead();

  template <class V>
  void fields(V& v) {
    QM_FIELD(m_BgmVolume);
    QM_FIELD(m_AudioVolume);
    QM_FIELD(m_QualityLevel);
    QM_FIELD(m_ShowFps);
  }
};

}  // namespace qmgame
