/*
 * Turns WAV files into float clips at the mixing rate and keeps one shared copy per name. Load
 * checks the cache, then the name and the file, and leaves decoding to ReadWav; the constructor
 * trims the result to whole frames.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
std::mutex g_mutex;
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> c;
  return c;
}

std::shared_ptr<AudioClip> ReadWav(const std::string& name, const std::string& file) {
  SDL_AudioSpec wav;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &length)) {
    Log::Warning("Audio: cannot read clip '" + name + "' (" + file + "): " + SDL_GetError());
    return nullptr;
  }
  // Anything above two channels is mixed down to stereo.
  const int channels = wav.channels >= 2 ? 2 : 1;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, channels,
                        AudioClip::kSampleRate) < 0) {
    Log::Warning("Audio: clip '" + name + "' has a format that cannot be converted: " + SDL_GetError());
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate size. 16-bit mono
  // at 24 kHz, for instance, ends up four times as long.
  std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    Log::Warning("Audio: clip '" + name + "' could not be converted: " + SDL_GetError());
    return nullptr;
  }
  // len_cvt is filled in only by a conversion; data already in the target format keeps its loaded
  // length.
  const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
  std::vector<float> samples(bytes / sizeof(float));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return std::make_shared<AudioClip>(name, channels, std::move(samples));
}
}  // namespace

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels == 2 ? 2 : 1), samples_(std::move(samples)) {
  // Drops an incomplete last frame: 7 stereo samples become 6, or 3 frames, so frames() and Sample
  // agree.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  // Held through the disk read, so threads asking for the same clip decode it once, while other
  // loads wait.
  std::lock_guard lock(g_mutex);
  auto it = Cache().find(name);
  if (it != Cache().end()) return it->second;
  const auto file = Resources::AssetRoot() / "sounds" / (name + ".wav");
  std::shared_ptr<AudioClip> clip;
  if (name.empty() || name.find("..") != std::string::npos) {
    Log::Warning("Audio: bad clip name '" + name + "'");
  } else if (!std::filesystem::exists(file)) {
    Log::Warning("Audio: no clip '" + name + "' (" + file.string() + " is missing)");
  } else {
    clip = ReadWav(name, file.string());
  }
  // Failures aren't cached, so a file added later is found, and each failed call warns again.
  if (clip) Cache()[name] = clip;
  return clip;
}

void AudioClip::ClearCache() {
  std::lock_guard lock(g_mutex);
  Cache().clear();
}

}  // namespace engine
