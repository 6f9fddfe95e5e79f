#pragma once
namespace qmgame {

// Registers the foundation's component types with the engine (TimerManager).
// Idempotent; call before scenes or templates that name them are loaded.
void InstallFoundation();

}  // namespace qmgame
