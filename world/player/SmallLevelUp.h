#pragma once
// What one small level gives a fighter (the player, a tribulation won, the
// deployed spirit beast): level + 1, small level + 1 (10 becomes 1 of the
// next big level), hit points and mana raised by their per-level gains and
// refilled, attack and defence raised, four attribute points, cultivation
// back to 0. The caller then rebuilds the live record, sets the next
// threshold (setJinjieXiuWei), shows the badge and saves.
//
//   RaiseOneSmallLevel(*pd->playerInfo);
//   player->SetPlayerInfo();  pd->playerInfo->setJinjieXiuWei();
#include <string>

#include "gamedata/QmGwInfo.h"

namespace qmgame {

void RaiseOneSmallLevel(QmGwInfo& record);

// Saves the current character; a failure is logged (after `why`, when
// given) and the game goes on (nothing to save without a current character).
//   SaveCurrentCharacter("potion");  // "potion: the character could not be saved: ..."
void SaveCurrentCharacter(const std::string& why = {});

}  // namespace qmgame
