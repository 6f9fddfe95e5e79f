#pragma once
// AudioManager: the scene's sound player. It holds a music table and an
// effects table of named clips and plays an effect by name when the game
// asks; it starts the background music "bgm" one second after it starts.
// Nobody keeps a reference to it: a user asks AudioManager::Play, which finds
// the scene's player when it first needs one and looks again only once that
// one is gone or switched off (a fight plays many sounds a second, and a
// scene walk per sound is what a crowded map cannot afford).
//
//   AudioManager::Play("drink");      // no sound player in the scene: nothing
//
// Scene fields: "bgms" and "sounds", lists of { "name": ..., "clip": ... }
// (clip: a sound name under sounds/). The object also carries two
// AudioSources, the looping music source first and the effects source
// second; every effect plays on the second, so a new effect cuts the one
// before it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

struct Sound {
  std::string name;
  std::shared_ptr<engine::AudioClip> clip;
  engine::Ref<engine::AudioSource> audioSource;
};

class AudioManager : public engine::Behaviour {
 public:
  std::vector<Sound> bgms;
  std::vector<Sound> sounds;
  std::string m_main = "MainVolume";
  std::string m_bgm = "BgmVolume";
  std::string m_sfx = "SfxVolume";

  // The first sound player of the scene plays `name`; none: nothing.
  static void Play(const std::string& name);

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
  void Start() override;

  void PlayBgm();
  // Logs "audio name is " + name and plays the first effect of that name
  // from the start; an unknown name plays nothing.
  void PlaySound(const std::string& name);
  // v in (0, 1]: the mixer parameter at 20 log10(v) dB (the settings panel
  // keeps the value in the settings record itself).
  void SetBgmVolume(float v);
  void SetSfxVolume(float v);
  void RePlayBgm(const std::string& name);
  void StopAll();
};
