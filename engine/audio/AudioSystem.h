#pragma once
// The audio area: the voices that play, the output device and the record of
// what was played.
//
// Without a device (headless runs, tests) the mixer is silent: voices advance
// with the frames' unscaled time and end when their clip does. With a device
// (OpenDevice, windowed runs) SDL's audio thread mixes them and advances them.
// Volumes, mutes and mixer parameters are applied to the playing voices after
// LateUpdate of every frame.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioSource;

// One start of a sound, as recorded.
struct PlayedSound {
  double time = 0;          // scaled game time of the start
  std::string clip;         // clip name
  std::string source;       // the source's object name
  std::string group;        // mixer group name ("" when not routed)
  float volume = 1;         // the source's volume x the one-shot scale
  float decibels = 0;       // the group's mixer attenuation at the start
  bool loop = false;
  bool oneShot = false;
};

class AudioSystem : public EngineSystem {
 public:
  static constexpr size_t kHistoryLimit = 4096;

  // The engine's audio system (made on first use).
  static AudioSystem& Get();
  // The live audio system, or null (never makes one, safe while the engine
  // is being torn down).
  static AudioSystem* Current();
  AudioSystem();
  ~AudioSystem() override;

  void OnAfterLateUpdate() override;
  int order() const override { return Order(SystemOrder::Audio); }

  // Opens SDL's default output; false (staying silent) with `error` set when
  // there is none. Idempotent.
  bool OpenDevice(std::string* error);

  // Starts are recorded in order; the oldest are dropped past kHistoryLimit.
  const std::vector<PlayedSound>& history() const { return history_; }
  // Voices sounding now.
  int voiceCount() const;

  // ---- used by AudioSource ----
  void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float scale, bool oneShot);
  void StopAll(const AudioSource* source);  // the clip and every one-shot
  bool IsPlaying(const AudioSource* source) const;
  float PlayTime(const AudioSource* source) const;

  // Mixes `frames` stereo frames into `out` (interleaved, overwritten) and
  // advances the voices: the device callback, and tests.
  void Mix(float* out, int frames);

 private:
  struct Voice {
    Ref<AudioSource> source;
    const AudioSource* owner = nullptr;  // identity only, never dereferenced
    std::shared_ptr<AudioClip> clip;
    size_t frame = 0;
    float scale = 1;
    float gain = 1;
    bool loop = false;
    bool oneShot = false;
  };
  void UpdateGains();
  float GainOf(const AudioSource& s, float scale) const;

  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<PlayedSound> history_;
  unsigned device_ = 0;
};

}  // namespace engine
