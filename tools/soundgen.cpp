// qm_soundgen DIR NAME...: writes DIR/NAME.wav for each known sound name, a
// short synthesised placeholder (16-bit mono, 48 kHz). Output is the same on
// every run; files are written atomically, so a reader never sees half a file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"

namespace {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// A linear congruential generator that wraps modulo 2^32. The fixed start state is what makes the
// noise, and so the files, the same on every run.
struct Noise {
  uint32_t state = 0x12345678u;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // Drops the weaker low 8 bits. The 24 left fit a float exactly and map 0 to -1 and 16777215 to
    // just under 1.
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0f); }

// A tone from `f0` to `f1` Hz with an exponential decay, added at `start`.
void Tone(Samples& s, double start, double seconds, double f0, double f1, double amp, double decay) {
  // Phase is summed sample by sample because the pitch glides: sin(2 * pi * f * t) with a changing
  // f would sweep too far.
  double phase = 0;
  const size_t a = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(seconds * kRate);
  // A tone that would run past the buffer is cut there; the buffer never grows.
  for (size_t i = 0; i < n && a + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = f0 + (f1 - f0) * (t / seconds);
    phase += 2 * kPi * f / kRate;
    // Fades in over 5 ms (240 samples), so the start does not click.
    const double attack = std::min(1.0, t / 0.005);
    // Adds to what is there, so layers mix; the sum may pass 1 and is clamped in WriteWav.
    s[a + i] += static_cast<float>(amp * attack * std::exp(-decay * t) * std::sin(phase));
  }
}

// White noise through a one-pole low-pass: `smooth` near 1 keeps the hiss, while 0.08 as in
// SkillRange leaves a dull rumble. Each burst starts a new Noise, so equal arguments give equal
// samples.
void NoiseBurst(Samples& s, double start, double seconds, double amp, double decay, double smooth) {
  Noise noise;
  float low = 0;
  const size_t a = static_cast<size_t>(start * kRate);
  const size_t n = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < n && a + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low += static_cast<float>(smooth) * (noise.Next() - low);
    s[a + i] += static_cast<float>(amp * std::exp(-decay * t)) * low;
  }
}

Samples Bgm() {
  // Eight seconds of a pentatonic line over a drone; loops cleanly.
  Samples s = Silence(8.0);
  const double notes[] = {293.66, 329.63, 392.00, 440.00, 392.00, 329.63, 293.66, 261.63,
                          293.66, 392.00, 440.00, 523.25, 440.00, 392.00, 329.63, 293.66};
  // Sixteen notes half a second apart fill the 8 s; at 0.48 s each, the last ends at 7.98 s.
  for (int i = 0; i < 16; ++i) Tone(s, i * 0.5, 0.48, notes[i], notes[i], 0.22, 3.0);
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    s[i] += static_cast<float>(0.08 * std::sin(2 * kPi * 146.83 * t) + 0.04 * std::sin(2 * kPi * 220.0 * t));
  }
  return s;
}

Samples Hit() {
  Samples s = Silence(0.18);
  NoiseBurst(s, 0, 0.18, 0.7, 30, 0.5);
  Tone(s, 0, 0.15, 140, 60, 0.6, 25);
  return s;
}

Samples SkillOne() {
  Samples s = Silence(0.45);
  Tone(s, 0, 0.45, 300, 1200, 0.45, 5);
  NoiseBurst(s, 0, 0.45, 0.15, 6, 0.2);
  return s;
}

Samples SkillRange() {
  Samples s = Silence(0.9);
  NoiseBurst(s, 0, 0.9, 0.6, 4, 0.08);
  Tone(s, 0, 0.9, 90, 45, 0.5, 4);
  return s;
}

Samples Buff() {
  Samples s = Silence(0.7);
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  // Notes last 0.4 s but start 0.1 s apart, so they ring into a chord; the last ends at 0.7 s, the
  // buffer's length.
  for (int i = 0; i < 4; ++i) Tone(s, i * 0.1, 0.4, notes[i], notes[i], 0.3, 6);
  return s;
}

Samples Drink() {
  Samples s = Silence(0.55);
  for (int i = 0; i < 5; ++i) Tone(s, i * 0.1, 0.08, 400 + 90 * i, 700 + 90 * i, 0.35, 20);
  return s;
}

Samples Jump() {
  Samples s = Silence(0.22);
  Tone(s, 0, 0.22, 250, 600, 0.45, 9);
  return s;
}

Samples JumpLing() {
  Samples s = Silence(0.5);
  Tone(s, 0, 0.5, 1318.5, 1318.5, 0.25, 7);
  Tone(s, 0.06, 0.44, 1760, 1760, 0.2, 8);
  Tone(s, 0, 0.3, 300, 700, 0.3, 10);
  return s;
}

// Low byte first, as WAV requires, whatever the machine's byte order: 0x1234 is written as 34 12.
void Put16(std::string& o, uint16_t v) {
  o.push_back(static_cast<char>(v & 0xff));
  o.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& o, uint32_t v) {
  Put16(o, static_cast<uint16_t>(v & 0xffff));
  Put16(o, static_cast<uint16_t>(v >> 16));
}

bool WriteWav(const std::filesystem::path& file, const Samples& s) {
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  std::string o;
  o.reserve(44 + data);
  o += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  Put32(o, 36 + data);
  o += "WAVEfmt ";
  Put32(o, 16);
  Put16(o, 1);  // PCM
  Put16(o, 1);  // mono
  Put32(o, kRate);
  // Bytes per second: 48000 frames of 2 bytes. It must change along with the sample width or
  // channel count.
  Put32(o, kRate * 2);
  Put16(o, 2);
  Put16(o, 16);
  o += "data";
  Put32(o, data);
  for (float f : s) {
    // Clamped before the cast, since a mixed peak above 1 would not fit 16 bits and could wrap
    // into a loud crack.
    const float c = std::fmax(-1.0f, std::fmin(1.0f, f));
    Put16(o, static_cast<uint16_t>(static_cast<int16_t>(std::lrint(c * 32767.0f))));
  }
  return engine::WriteFileAtomically(file, o);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qm_soundgen DIR NAME...\n");
    return 2;
  }
  // Names match exactly, capitals included, and also become the file names.
  const std::map<std::string, std::function<Samples()>> sounds = {
      {"bgm", Bgm},   {"hit", Hit},     {"skillone", SkillOne}, {"skillrange", SkillRange},
      {"buff", Buff}, {"drink", Drink}, {"jump", Jump},         {"jumpLing", JumpLing},
  };
  const std::filesystem::path dir = argv[1];
  int failures = 0;
  for (int i = 2; i < argc; ++i) {
    auto it = sounds.find(argv[i]);
    if (it == sounds.end()) {
      std::fprintf(stderr, "qm_soundgen: no sound named '%s'\n", argv[i]);
      ++failures;
      // A bad name does not stop the rest; it only turns the exit code to 1.
      continue;
    }
    if (!WriteWav(dir / (it->first + ".wav"), it->second())) {
      std::fprintf(stderr, "qm_soundgen: cannot write %s\n", (dir / (it->first + ".wav")).c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
