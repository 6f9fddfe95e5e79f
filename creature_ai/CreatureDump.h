#pragma once
// The "creatures" section of the state dump: every live creature controller
// with its record's name, kind, level and hit points, its position, whether
// its state list runs and its current state; the current enemy and the
// deployed beast; and what kills paid into the current character (spirit
// stones, cultivation, bag sizes).
//
//   RegisterCreatureDump();    // once at start-up (InstallCreatureAi does it)
#include <nlohmann/json.hpp>

namespace qmgame {

nlohmann::json CreatureDump();
void RegisterCreatureDump();

}  // namespace qmgame
