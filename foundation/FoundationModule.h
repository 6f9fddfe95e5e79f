#pragma once
// The foundation's install function: registers its component types with the
// engine (TimerManager, AudioManager) and makes "QmAudioMixer" the mixer that
// sound sources route through by default. Idempotent; call before scenes or
// templates that name them are loaded.
//
//   qmgame::InstallFoundation();   // once at start-up, after the engine's areas
namespace qmgame {

void InstallFoundation();

}  // namespace qmgame
