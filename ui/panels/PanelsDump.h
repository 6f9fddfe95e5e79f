#pragma once
// The "settings" section of the state dump: what the settings panel stores
// and what the engine runs with.
//
//   { "open": false, "stored": { "m_BgmVolume": 0.5, "m_AudioVolume": 1, "m_QualityLevel": 2 },
//     "quality": 2, "mixer": { "BgmVolume": -40, "SfxVolume": 10 },
//     "switches": { "dynamicResolution": false, "fog": true, "hdr": true },
//     "prefs": { "Dynamic Resolution": null, "Fog Effect": 1, "HDR": null } }
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json DescribeSettings();

}  // namespace qmgame
