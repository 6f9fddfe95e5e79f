/*
 * Keeps the list of sounding voices, mixes them into stereo float output and records each start.
 * AudioSource calls add and remove voices, and after LateUpdate UpdateGains copies volume, mute
 * and loop state into them, so that Mix can run on SDL's thread without querying game objects.
 * Both sides use voices_ under mutex_; history_ has no lock and must stay off the audio thread.
 * Playback positions advance in Mix when a device is open, otherwise in OnAfterLateUpdate.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
void DeviceCallback(void* user, Uint8* stream, int bytes) {
  // A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
  static_cast<AudioSystem*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}
AudioSystem* g_current = nullptr;
}  // namespace

AudioSystem& AudioSystem::Get() { return Engine::Get().GetOrAddSystem<AudioSystem>(); }
AudioSystem* AudioSystem::Current() { return g_current; }

AudioSystem::AudioSystem() { g_current = this; }

AudioSystem::~AudioSystem() {
  // Cleared only if it still points here, so destroying an older system leaves a newer one
  // registered.
  if (g_current == this) g_current = nullptr;
  if (device_) {
    // Closing waits for the callback to end, so it must come before the members that Mix uses are
    // destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // A fresh engine starts with fresh mixer parameters.
  AudioMixer::ClearCache();
}

bool AudioSystem::OpenDevice(std::string* error) {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = AudioClip::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = DeviceCallback;
  want.userdata = this;
  // With no allowed changes SDL converts to the wanted format itself, so Mix can count on stereo
  // floats at kSampleRate.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_ = id;
  // SDL opens devices paused; the callback starts running from here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

float AudioSystem::GainOf(const AudioSource& s, float scale) const {
  // A muted voice keeps advancing at gain 0, so unmuting is heard from the position reached
  // meanwhile. Otherwise the factors multiply: volume 0.5, scale 0.5 and group gain 0.5 give
  // 0.125.
  if (s.mute()) return 0;
  float gain = s.volume() * scale;
  if (s.outputMixer()) gain *= s.outputMixer()->GroupGain(s.outputGroup());
  return gain;
}

void AudioSystem::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool oneShot) {
  PlayedSound rec;
  rec.time = Time::timeAsDouble();
  rec.clip = clip->name();
  rec.source = source.gameObject() ? source.gameObject()->name() : "";
  rec.group = source.outputGroupName();
  rec.volume = source.volume() * scale;
  rec.decibels = source.outputMixer() ? source.outputMixer()->GroupDecibels(source.outputGroup()) : 0;
  rec.loop = !oneShot && source.loop();
  rec.oneShot = oneShot;
  // Drops a quarter at once because erasing at the front shifts the rest: at 4096 records the
  // oldest 1024 go, and the next 1024 starts need no erasing.
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 4);
  history_.push_back(rec);

  Voice v;
  v.source = &source;
  v.owner = &source;
  v.clip = std::move(clip);
  v.scale = scale;
  // Set before the voice is visible to Mix, which could otherwise play it at the default gain of 1
  // until the next UpdateGains.
  v.gain = GainOf(source, scale);
  v.loop = rec.loop;
  v.oneShot = oneShot;
  std::lock_guard lock(mutex_);
  // Removed under the same lock as the push below, so Mix cannot run between the old clip voice
  // ending and the new one being added.
  if (!oneShot) std::erase_if(voices_, [&](const Voice& o) { return o.owner == &source && !o.oneShot; });
  voices_.push_back(std::move(v));
}

void AudioSystem::StopAll(const AudioSource* source) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [&](const Voice& v) { return v.owner == source; });
}

bool AudioSystem::IsPlaying(const AudioSource* source) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.owner == source; });
}

float AudioSystem::PlayTime(const AudioSource* source) const {
  std::lock_guard lock(mutex_);
  for (const Voice& v : voices_)
    if (v.owner == source && !v.oneShot) return static_cast<float>(v.frame) / AudioClip::kSampleRate;
  return 0;
}

int AudioSystem::voiceCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(voices_.size());
}

void AudioSystem::UpdateGains() {
  std::lock_guard lock(mutex_);
  // Must come first, as the loop below dereferences each source.
  std::erase_if(voices_, [](const Voice& v) { return !v.source; });
  for (Voice& v : voices_) {
    v.gain = GainOf(*v.source, v.scale);
    if (!v.oneShot) v.loop = v.source->loop();
  }
}

void AudioSystem::OnAfterLateUpdate() {
  // Needed in both modes; only the advancing below is left to Mix when a device is open.
  UpdateGains();
  if (device_) return;
  // Silent output: the voices advance with real frame time.
  const size_t advance = static_cast<size_t>(Time::unscaledDeltaTime() * AudioClip::kSampleRate + 0.5f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const size_t n = v.clip->frames();
    v.frame += advance;
    // In a looping clip of 1000 frames, 900 plus 300 wraps to 200; without loop the position stops
    // at 1000 and the voice is erased below. The n > 0 test avoids a modulo by zero, and an empty
    // clip is erased even when looping.
    if (v.frame >= n) v.frame = (v.loop && n > 0) ? v.frame % n : n;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->frames(); });
}

void AudioSystem::Mix(float* out, int frames) {
  // Voices are added into the buffer, so it has to start at zero. The max keeps a negative count
  // from becoming a huge size.
  std::memset(out, 0, sizeof(float) * 2 * static_cast<size_t>(std::max(frames, 0)));
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    const size_t n = v.clip->frames();
    for (int i = 0; i < frames && v.frame < n; ++i) {
      out[2 * i] += v.clip->Sample(v.frame, 0) * v.gain;
      out[2 * i + 1] += v.clip->Sample(v.frame, 1) * v.gain;
      // Wrapping inside the loop lets a clip repeat within one buffer without a gap, and keeps
      // looping voices from being erased below.
      if (++v.frame >= n && v.loop) v.frame = 0;
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.frame >= v.clip->frames(); });
  // Limits the sum, not single voices: two samples of 0.8 add up to 1.6 and leave as 1.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
