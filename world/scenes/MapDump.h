#pragma once
// The "map" section of a state dump: the current character (name, race,
// slot), the map on show (scene and display name, the loader's state), where
// the player stands and whether it swims, and the live monsters (name,
// level, position) and herb pick-ups.
//
//   qmgame::MapDump();   // {"scene": "mapThxg", "mapName": "天荒峡谷", "player": {...}, "monsters": [...]}
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json MapDump();

}  // namespace qmgame
