#pragma once
// Registers the map loader, the loading overlay, the front-end screens
// (start screen, "SelectPlayer", "CreatorPlayer") and the loading screen
// (LoadMap) with the engine: their component names for the scene files, the
// methods their buttons call, and the "map" section of the state dump
// (MapDump.h).
// Called once at start-up, after the engine's own areas.
//
//   qmgame::InstallScenes();
namespace qmgame {

void InstallScenes();

}  // namespace qmgame
