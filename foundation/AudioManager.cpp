/*
 * Plays named clips through audio sources found on the manager's own object. ReadFields fills the
 * two tables, and Awake then ties their rows to the sources, so it needs the tables filled first.
 * Rows of one table share a source, which is why PlayBgm and PlaySound set the clip again before
 * playing. A row left without a source is silently skipped.
 */
#include "foundation/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"

namespace {

// A missing key gives an empty table, but a key that holds something other than a list throws.
std::vector<Sound> ReadTable(const engine::FieldReader& fields, const char* key) {
  std::vector<Sound> rows;
  if (!fields.Has(key)) return rows;
  const auto& list = fields.json()[key];
  if (!list.is_array()) throw std::runtime_error(std::string("AudioManager: \"") + key + "\" is not a list");
  for (const auto& item : list) {
    engine::FieldReader row(item);
    Sound sound;
    row.Read("name", sound.name);
    // The clip defaults to the row's name, so a row needs "clip" only when the two differ.
    std::string clip = sound.name;
    row.Read("clip", clip);
    if (!clip.empty()) sound.clip = engine::AudioClip::Load(clip);
    rows.push_back(std::move(sound));
  }
  return rows;
}

Sound* FindRow(std::vector<Sound>& rows, const std::string& name) {
  for (auto& row : rows)
    if (row.name == name) return &row;
  return nullptr;
}

}  // namespace

void AudioManager::Play(const std::string& name) {
  static engine::Ref<AudioManager> found;
  // While the scene has no player, `found` stays null and every call searches again.
  if (!found || !found->gameObject()->activeInHierarchy()) found = engine::FindObjectOfType<AudioManager>();
  if (found) found->PlaySound(name);
}

void AudioManager::ReadFields(const engine::FieldReader& fields) {
  bgms = ReadTable(fields, "bgms");
  sounds = ReadTable(fields, "sounds");
  fields.Read("m_main", m_main);
  fields.Read("m_bgm", m_bgm);
  fields.Read("m_sfx", m_sfx);
}

// The loop flag of the first source decides everything: if it is set, music takes source 0 and
// effects take source 1 when there is one. If it is not set, this method assigns no sources at
// all.
void AudioManager::Awake() {
  auto sources = gameObject()->GetComponents<engine::AudioSource>();
  bool firstLoops = !sources.empty() && sources[0]->loop();
  for (auto& row : sounds) {
    if (firstLoops && sources.size() > 1) row.audioSource = sources[1];
    if (row.audioSource) row.audioSource->SetClip(row.clip);
  }
  for (auto& row : bgms) {
    if (firstLoops) row.audioSource = sources[0];
    if (row.audioSource) row.audioSource->SetClip(row.clip);
  }
}

void AudioManager::Start() {
  RegisterMethod("PlayBgm", [this] { PlayBgm(); });
  Invoke("PlayBgm", 1.0f);
}

void AudioManager::PlayBgm() {
  Sound* row = FindRow(bgms, "bgm");
  if (!row || !row->audioSource) return;
  row->audioSource->SetLoop(true);
  row->audioSource->SetClip(row->clip);
  row->audioSource->Play();
}

void AudioManager::PlaySound(const std::string& name) {
  Sound* row = FindRow(sounds, name);
  if (!row) return;
  // Logged after the lookup, so unknown names leave no line, while a known row without a source
  // does.
  qmgame::QmLog::Info("audio name is " + name);
  if (!row->audioSource) return;
  row->audioSource->SetLoop(false);
  row->audioSource->SetClip(row->clip);
  row->audioSource->Play();
}

namespace {
void SetMixerVolume(const std::vector<Sound>& rows, const std::string& parameter, float v) {
  // Written as !(v > 0) so that NaN is refused too. Zero has no finite decibel value; a refused
  // value leaves the mixer as it was.
  if (!(v > 0) || v > 1) return;
  for (const auto& row : rows)
    if (row.audioSource && row.audioSource->outputMixer()) {
      // 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB. One call is enough, as Awake gives all
      // rows of a table the same source and so the same mixer.
      row.audioSource->outputMixer()->SetFloat(parameter, 20.0f * std::log10(v));
      return;
    }
}
}  // namespace

void AudioManager::SetBgmVolume(float v) { SetMixerVolume(bgms, m_bgm, v); }

void AudioManager::SetSfxVolume(float v) { SetMixerVolume(sounds, m_sfx, v); }

void AudioManager::RePlayBgm(const std::string& name) {
  Sound* row = FindRow(bgms, name);
  if (!row || !row->audioSource) return;
  row->audioSource->Stop();
  row->audioSource->SetLoop(true);
  row->audioSource->Play();
}

// Goes through the effects table only; music started from `bgms` plays on.
void AudioManager::StopAll() {
  for (auto& row : sounds)
    if (row.audioSource) row.audioSource->Stop();
}
