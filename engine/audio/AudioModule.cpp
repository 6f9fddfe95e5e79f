/*
 * Registers the AudioSource component unless that name is taken, then calls AudioSystem::Get,
 * ignoring its result.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void InstallAudio() {
  if (!ComponentRegistry::Has("AudioSource")) ComponentRegistry::Register<AudioSource>("AudioSource");
  AudioSystem::Get();
}

}  // namespace engine
