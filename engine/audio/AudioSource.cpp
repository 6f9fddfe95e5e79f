/*
 * Holds the settings of one sound emitter and hands its starts to the audio system, which owns the
 * playing voices. ReadFields fills the clip, flags and mixer route; Play and PlayOneShot pass the
 * source itself to AudioSystem::Start, which reads volume, loop and route back from it. Starting
 * uses Get(), which may create the system, while stopping and queries use Current(), where null
 * means that nothing plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"

namespace engine {

// Voices are stopped through AudioSystem::Current(): while the engine is torn
// down its objects go first, and asking the engine for a system then would
// make a new engine.
AudioSource::~AudioSource() = default;

void AudioSource::ReadFields(const FieldReader& f) {
  std::string clipName;
  if (f.Read("clip", clipName) && !clipName.empty()) clip_ = AudioClip::Load(clipName);
  float v = volume_;
  // Goes through the setter so that scene values get the same clamp and NaN check as calls from
  // code.
  if (f.Read("volume", v)) SetVolume(v);
  f.Read("loop", loop_);
  f.Read("mute", mute_);
  f.Read("playOnAwake", playOnAwake_);
  std::string mixerPath = defaultMixer(), output;
  f.Read("mixer", mixerPath);
  if (f.Read("output", output) && !output.empty()) {
    auto mixer = mixerPath.empty() ? nullptr : AudioMixer::Load(mixerPath);
    if (!mixer) Log::Warning("AudioSource: no mixer '" + mixerPath + "' for output '" + output + "'");
    else if (!SetOutput(mixer, output))
      Log::Warning("AudioSource: mixer '" + mixerPath + "' has no group '" + output + "'");
  }
}

namespace {
std::string& DefaultMixer() {
  // Built on first use, so a caller running during static initialisation still finds a constructed
  // string.
  static std::string path;
  return path;
}
}  // namespace

void AudioSource::SetDefaultMixer(std::string path) { DefaultMixer() = std::move(path); }
const std::string& AudioSource::defaultMixer() { return DefaultMixer(); }

void AudioSource::Awake() {
  if (playOnAwake_) Play();
}

// Ends one-shots too. Enabling again does not resume anything, since only Awake starts the clip by
// itself.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// NaN needs its own test because std::clamp would pass it through. Otherwise 1.5 becomes 1 and
// -0.2 becomes 0.
void AudioSource::SetVolume(float v) { volume_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::SetLoop(bool on) { loop_ = on; }

std::string AudioSource::outputGroupName() const {
  if (!mixer_ || group_ < 0 || group_ >= static_cast<int>(mixer_->groups().size())) return "";
  return mixer_->groups()[group_].name;
}

bool AudioSource::SetOutput(std::shared_ptr<AudioMixer> mixer, const std::string& group) {
  // A null mixer counts as a missing group. Either failure also drops the route set before, so
  // mixer_ and group_ change together.
  const int g = mixer ? mixer->FindGroup(group) : -1;
  if (g < 0) {
    mixer_.reset();
    group_ = -1;
    return false;
  }
  mixer_ = std::move(mixer);
  group_ = g;
  return true;
}

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  AudioSystem::Get().Start(*this, clip_, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  // A negative or NaN scale becomes 0: the voice still starts and is recorded, but is silent.
  AudioSystem::Get().Start(*this, std::move(clip), std::max(0.0f, volumeScale), true);
}

void AudioSource::Stop() {
  if (AudioSystem* s = AudioSystem::Current()) s->StopAll(this);
}

bool AudioSource::isPlaying() const {
  AudioSystem* s = AudioSystem::Current();
  // Counts one-shots as well, so this can be true while time(), which looks at the clip's voice
  // alone, returns 0.
  return s && s->IsPlaying(this);
}

float AudioSource::time() const {
  AudioSystem* s = AudioSystem::Current();
  return s ? s->PlayTime(this) : 0;
}

}  // namespace engine
