#pragma once
// A sound emitter on an object: one clip played (optionally looping) plus any
// number of one-shots, at a volume, through a group of an audio mixer.
//
// Scene fields:
//   "clip": "bgm"               a clip name (sounds/bgm.wav)
//   "volume": 1, "loop": false, "playOnAwake": false, "mute": false
//   "mixer": "Mixers/Main"      the mixer resource (default: SetDefaultMixer)
//   "output": "Sfx"             a group of that mixer (none: straight out)
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixer;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource&) = default;
  ~AudioSource() override;

  // The mixer resource that an "output" with no "mixer" names a group of
  // (none at first: such an output is refused with a warning). The game sets
  // its own once at start-up; it stays across Engine::Reset.
  static void SetDefaultMixer(std::string path);
  static const std::string& defaultMixer();

  void ReadFields(const FieldReader& fields) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to [0, 1]
  bool loop() const { return loop_; }
  void SetLoop(bool on);
  bool mute() const { return mute_; }
  void SetMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  // The mixer group this source plays through (null mixer or -1: none).
  const std::shared_ptr<AudioMixer>& outputMixer() const { return mixer_; }
  int outputGroup() const { return group_; }
  std::string outputGroupName() const;
  // Routes through `group` of `mixer`; false (and no routing) when the
  // mixer has no such group.
  bool SetOutput(std::shared_ptr<AudioMixer> mixer, const std::string& group);

  // Plays the clip from the start (replacing what this source's clip was
  // playing; one-shots go on). Nothing happens without a clip or while the
  // source is not active and enabled.
  void Play();
  // Plays `clip` once at volume() x volumeScale, alongside anything else.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the clip and every one-shot of this source.
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip (0 when not playing).
  float time() const;

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  std::shared_ptr<AudioMixer> mixer_;
  int group_ = -1;
};

}  // namespace engine
