#pragma once
// A sound clip: interleaved float samples at the engine's mixing rate.
//
// Clips are found by name in the asset folder's sounds/ (NAME.wav, any WAV
// format SDL reads; converted to 48 kHz float on load), loaded once and kept.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 48000;

  AudioClip(std::string name, int channels, std::vector<float> samples);

  // The clip sounds/<name>.wav; null (and a warning naming the file) when it
  // is missing or unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  static void ClearCache();

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }  // 1 or 2
  size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
  float length() const { return static_cast<float>(frames()) / kSampleRate; }  // seconds
  const std::vector<float>& samples() const { return samples_; }
  // Sample of `channel` (0 left, 1 right) at `frame`; mono clips feed both.
  float Sample(size_t frame, int channel) const {
    return samples_[frame * channels_ + (channels_ == 2 ? channel : 0)];
  }

 private:
  std::string name_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
