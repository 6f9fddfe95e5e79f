#pragma once
// Registers "NavMeshAgent" for scene files and makes the navigation area
// (which bakes each loaded scene's mesh). Safe to call again, also after
// Engine::Reset(); call it before the first map loads.
namespace engine {

void InstallNavigation();

}  // namespace engine
