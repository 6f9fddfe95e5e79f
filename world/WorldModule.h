#pragma once
// The world's install function: registers the component types of the player,
// its movement, swimming and camera, the skill projectiles and the training
// dummy under the names the scene and template files use, the player's
// animator controller "Player", gives the engine the player's named buttons
// (PlayerButtons.h), and adds the player's script actions and dump sections
// (PlayerScript.h). The map loader and the front-end screens have their own
// InstallScenes().
//
//   qmgame::InstallWorld();   // once at start-up, after InstallFoundation()
namespace qmgame {

void InstallWorld();

}  // namespace qmgame
