#pragma once
// Makes the input system part of the engine and registers the input script
// actions ("key", "joystick", "touch"; see Input::RegisterScriptActions).
// Safe to call again, also after Engine::Reset().
namespace engine {

void InstallInput();

}  // namespace engine
