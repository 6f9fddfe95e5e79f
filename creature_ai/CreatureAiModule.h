#pragma once
// The creature AI's install function: registers the creatures' animator
// controller "Creature", the creature controller (CreatureMinds) and the
// badges.
//
//   qmgame::InstallCreatureAi();   // once at start-up, after InstallWorld()
namespace qmgame {

void InstallCreatureAi();

}  // namespace qmgame
