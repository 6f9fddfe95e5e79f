#pragma once
// Paid travel to a world map, worked out without changing anything
// (travelCheck) and then paid (payTravel); the teleport panel shows the
// refusal or pays, saves and loads the map.
//
//   rules::TravelCheck c = rules::travelCheck(*map, pd);
//   if (!c.ok) toast(c.refusal); else { rules::payTravel(*map, c, pd); save(); load(); }
//
// Rules, tested in this order, the first failure refusing with its toast:
// - big rank (the base record's bLevel) below csBLevel:
//   "需要" + the rank's name + "以上";
// - spirit stones below csLingshi: "需要" + csLingshi + "灵石";
// - cswpName of 2 or more characters: the last item entry of that name must
//   exist, else "需要物品" + cswpName;
// - immortal gold below csGongji: "需要" + csGongji + "仙金".
// A value equal to the requirement passes. Paying takes csLingshi and
// csGongji when above 0 and one unit of the item entry found (an entry that
// reaches 0 leaves the item list).
#include <string>

#include "gamedata/PlayerData.h"
#include "gamedata/tables/MapData.h"

namespace qmgame::rules {

struct TravelCheck {
  bool ok = false;
  std::string refusal;
  int itemIndex = -1;  // the item entry to use up, or -1
};

TravelCheck travelCheck(const MapData& map, const PlayerData& pd);
void payTravel(const MapData& map, const TravelCheck& check, PlayerData& pd);

}  // namespace qmgame::rules
