#pragma once
// The spirit-beast bag's part of the "bags" dump section (its key "beast"):
// the bag's state, what each slot shows, the selected slot, the detail
// popup's state and text, the point view's texts, and the character's
// deployment (useLinshouInfo, each beast's shangzheng, the beast object):
//   {"state": "Shown", "slots": ["小红龙", "", ...], "selected": 0,
//    "info": {"state": "Shown", "text": "小红龙\n星级：4\n..."},
//    "points": {"state": "Shown", "editing": true, "hp": "500", "edithp": "500",
//               "edithpAdd": "0", ..., "jiadian": "4"},
//    "deployed": "小红龙", "marked": [1], "object": "小红龙"}
// Null when the scene has no beast bag.
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json DescribeBeastBag();

}  // namespace qmgame
