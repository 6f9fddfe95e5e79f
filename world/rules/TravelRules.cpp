/*
 * Checks a map's entry requirements and takes the price in a separate step. The two are linked by
 * a position in wupingArray, so that array must not be reordered or shortened between the calls.
 */
#include "world/rules/TravelRules.h"

#include "foundation/Utf16.h"
#include "gamedata/GlobalGameFun.h"

namespace qmgame::rules {

TravelCheck travelCheck(const MapData& map, const PlayerData& pd) {
  TravelCheck c;
  // Without a base record the rank counts as 0, which passes only if csBLevel is 0 or less.
  const int32_t bLevel = pd.playerInfo ? pd.playerInfo->bLevel : 0;
  if (bLevel < map.csBLevel) {
    c.refusal = "需要" + GlobalGameFun::convertLevel(map.csBLevel) + "以上";
    return c;
  }
  if (static_cast<int64_t>(pd.getLinShi()) < map.csLingshi) {
    c.refusal = "需要" + std::to_string(map.csLingshi) + "灵石";
    return c;
  }
  if (utf16Length(map.cswpName) >= 2) {
    // No break, so the last match wins: entries 1 and 4 give 4. Null entries are skipped.
    for (size_t i = 0; i < pd.wupingArray.size(); ++i)
      if (pd.wupingArray[i] && pd.wupingArray[i]->name == map.cswpName) c.itemIndex = static_cast<int>(i);
    if (c.itemIndex < 0) {
      c.refusal = "需要物品" + map.cswpName;
      return c;
    }
  }
  if (static_cast<int64_t>(pd.getGongji()) < map.csGongji) {
    c.refusal = "需要" + std::to_string(map.csGongji) + "仙金";
    // Drops the item found above, so a refused check names nothing to use up.
    c.itemIndex = -1;
    return c;
  }
  c.ok = true;
  return c;
}

void payTravel(const MapData& map, const TravelCheck& check, PlayerData& pd) {
  if (map.csLingshi > 0) pd.subLinShi(map.csLingshi);
  // The index is -1 when the map asks for no item.
  if (check.itemIndex >= 0 && check.itemIndex < static_cast<int>(pd.wupingArray.size())) {
    auto& item = pd.wupingArray[check.itemIndex];
    if (item) {
      item->count -= 1;
      if (item->count <= 0) pd.wupingArray.erase(pd.wupingArray.begin() + check.itemIndex);
    }
  }
  if (map.csGongji > 0) pd.subGongji(map.csGongji);
}

}  // namespace qmgame::rules
