#pragma once
// The world's install function: registers the component types of the player,
// its movement, swimming and camera, and the skill projectiles under the
// names the scene and template files use, the player's animator controller
// "Player", and gives the engine the player's named buttons (PlayerButtons.h).
// The map loader and the front-end screens have their own InstallScenes().
//
//   qmgame::InstallWorld();   // once at start-up, after InstallFoundation()
namespace qmgame {

void InstallWorld();

}  // namespace qmgame
