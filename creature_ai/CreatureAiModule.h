#pragma once
// The creature AI's install function: registers the creatures' animator
// controller "Creature" (and the creature AI's component types as they come).
//
//   qmgame::InstallCreatureAi();   // once at start-up, after InstallWorld()
namespace qmgame {

void InstallCreatureAi();

}  // namespace qmgame
