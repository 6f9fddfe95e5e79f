#pragma once
// Registers "Animator" for scene files, the built-in controllers "Player"
// and "Creature", and makes the animation area. Safe to call again, also
// after Engine::Reset().
namespace engine {

void InstallAnimation();

}  // namespace engine
