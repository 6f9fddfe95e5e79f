#pragma once
// Registers "AudioSource" for scene files and makes the audio area (see
// AudioSystem.h). Safe to call again, also after Engine::Reset().
namespace engine {

void InstallAudio();

}  // namespace engine
