/*
 * Writes a name into the current character's action bar list and redraws the bar if one is passed.
 */
#include "ui/bags/BarPlacement.h"

#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/hud/QmActionBarView.h"

namespace qmgame::bags {

bool PutOnBar(const std::string& name, int position, QmActionBarView* bar) {
  auto player = GlobalData::GetInstance().playerData;
  if (!player || position < 1 || position > static_cast<int>(PlayerData::kActionSlots)) {
    QmLog::Warning("bag: no bar position " + std::to_string(position));
    return false;
  }
  auto& names = player->useActionArray;
  // Padding a short list first keeps the index valid: position 3 writes names[2], and position 6
  // needs six entries.
  if (names.size() < PlayerData::kActionSlots) names.resize(PlayerData::kActionSlots);
  names[static_cast<size_t>(position - 1)] = name;
  if (bar) bar->ShowActionArray();
  return true;
}

}  // namespace qmgame::bags
