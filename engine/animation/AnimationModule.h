#pragma once
// Registers "Animator" for scene files and makes the animation area. The
// game registers its own controllers by name (AnimatorController::Register).
// Safe to call again, also after Engine::Reset().
namespace engine {

void InstallAnimation();

}  // namespace engine
