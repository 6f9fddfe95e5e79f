#pragma once
// The "hud" section of a script's state dump: what the playing screen shows
// and has shown.
//   {"toasts": [{"text": "灵力不足!!"}, ...], "numbers": [{"text": "-35", "on": "Wolf"}, ...],
//    "dialog": {"state": "Closed", "title": "...", "text": "..."},
//    "player": {"name": ..., "hp": "50/200", "mp": "30/60", "states": 1},
//    "target": {"state": "Shown", "name": "灰狼", "hp": "-3/80"}, "beast": {...},
//    "actionBar": [{"flag": 1, "name": "火球术", "cooling": true, "cooldown": "2.5"}, ...],
//    "tools": {"daZuo": true, "dujie": false, "tuichufuben": false}, "mapLabel": "..."}
// Parts whose widget is not in the scene are left out.
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json DescribeHud();

}  // namespace qmgame
