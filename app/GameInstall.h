#pragma once
// qmgame::InstallGame(): every subsystem of the game installed into the
// engine, in the one order they depend on, with the product's name and its
// first scene.
//
//   engine::Engine::Reset();
//   qmgame::InstallGame();   // then engine::Runner::Main(argc, argv), or tick
//
// Call it once per fresh engine (after engine::Engine::Reset()); the game,
// its tests and its benchmarks all install through it, so a new subsystem is
// added here and nowhere else.
namespace qmgame {

void InstallGame();

}  // namespace qmgame
