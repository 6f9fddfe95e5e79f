#pragma once
// The creature AI's install function: registers the creatures' animator
// controller "Creature" and the creature controller (CreatureMinds).
//
//   qmgame::InstallCreatureAi();   // once at start-up, after InstallWorld()
namespace qmgame {

void InstallCreatureAi();

}  // namespace qmgame
