#pragma once
// The "bags" section of a script's state dump: each bag panel in the scene
// with its widget state and what its slots show, in slot order (an empty
// slot as ""), and the forging panel's texts:
//   {"skill": {"state": "Shown", "slots": ["火球术", "", ...]},
//    "item": {"state": "Closed", "slots": ["寒铁 x3", ...], "lingshi": "1000灵石", "xianjin": "1仙金"},
//    "potion": {...}, "equipment": {"state": ..., "grid": [...], "worn": [...],
//    "count": "3/60", "popup": {...}}, "forge": {"state": ..., "cost": ..., "msg": ...},
//    "beast": {...} (BeastBagDump.h),
//    "beastEquipment": {"state": ..., "beast": "小红龙", "beastUid": ..., "name": ...,
//    "worn": ["新手剑", "", ""], "grid": [...], "count": "0/60", "stats": ..., "popup": {...},
//    "wornPopup": {...}}}
// Panels that are not in the scene are left out.
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json DescribeBags();

}  // namespace qmgame
