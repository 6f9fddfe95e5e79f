/*
 * Exercises sound from the loaded clip through source and mixer to the summed output. A source
 * starts voices in the audio system, which notes the starts in a history and advances the voices
 * as the engine ticks. The source's volume and mute, together with the decibels of its mixer group
 * added up to the root, decide how loud a voice comes out. The clip and mixer checks run outside
 * the fixture; the rest start from a reset engine with the audio module installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Log::SetEcho(false);
    InstallAudio();
  }
  void TearDown() override { Engine::Reset(); }
  static void Frame(float dt = 1.0f / 60) { Engine::Get().Tick(dt); }

  static std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float value = 0.5f) {
    // Constant samples make the mixed output plain arithmetic. The length is seconds times the
    // sample rate, cut to whole samples.
    return std::make_shared<AudioClip>(name, 1,
                                       std::vector<float>(static_cast<size_t>(seconds * AudioClip::kSampleRate), value));
  }
  static AudioSource* MakeSource(const char* name) {
    GameObject* go = Engine::Get().CreateGameObject(name);
    return go->AddComponent<AudioSource>();
  }
};

TEST(AudioClipTest, EveryGameSoundIsGeneratedAndLoads) {
  for (const char* name : {"bgm", "hit", "skillone", "skillrange", "buff", "drink", "jump", "jumpLing"}) {
    auto clip = AudioClip::Load(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float peak = 0;
    for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.05f) << name << " is silent";
    EXPECT_EQ(AudioClip::Load(name), clip) << "loaded once";
  }
}

TEST(AudioClipTest, MissingClipWarnsAndGivesNull) {
  Log::SetEcho(false);
  LogCapture log;
  EXPECT_EQ(AudioClip::Load("no-such-sound"), nullptr);
  EXPECT_TRUE(log.Contains("no-such-sound"));
  EXPECT_EQ(AudioClip::Load("../scenes/Start"), nullptr);
}

TEST(AudioMixerTest, GameMixerExposesItsVolumes) {
  auto mixer = AudioMixer::Load("QmAudioMixer");
  ASSERT_TRUE(mixer);
  for (const char* p : {"MainVolume", "BgmVolume", "SfxVolume"}) {
    // Starts at 1, so that the 0 checked below has to come from GetFloat.
    float db = 1;
    EXPECT_TRUE(mixer->GetFloat(p, db)) << p;
    EXPECT_EQ(db, 0) << p;
  }
  EXPECT_GE(mixer->FindGroupByParameter("SfxVolume"), 0);
  EXPECT_GE(mixer->FindGroupByParameter("BgmVolume"), 0);
  EXPECT_EQ(AudioMixer::Load("QmAudioMixer"), mixer) << "loaded once and kept";
}

TEST(AudioMixerTest, ParametersClampAndChainUpToTheRoot) {
  auto mixer = AudioMixer::Load("QmAudioMixer");
  ASSERT_TRUE(mixer);
  const int sfx = mixer->FindGroupByParameter("SfxVolume");
  // The limits are -80 and 20 dB, and the stored parameter is already clamped: -200 and NAN read
  // back as -80, 50 as 20. The chain adds the values up to the root, so -10 for MainVolume and -20
  // for SfxVolume give -30.
  struct Case {
    float main, sfx, expectSfxParam, expectChain;
  } cases[] = {
      {0, -20, -20, -20}, {-10, -20, -20, -30}, {0, -200, -80, -80}, {0, 50, 20, 20}, {0, NAN, -80, -80},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer->SetFloat("MainVolume", c.main));
    ASSERT_TRUE(mixer->SetFloat("SfxVolume", c.sfx));
    float got = 0;
    mixer->GetFloat("SfxVolume", got);
    EXPECT_EQ(got, c.expectSfxParam);
    EXPECT_FLOAT_EQ(mixer->GroupDecibels(sfx), c.expectChain);
  }
  mixer->SetFloat("MainVolume", 0);
  mixer->SetFloat("SfxVolume", -20);
  // The gain is 10^(dB/20), so -20 dB gives 0.1. The same formula would give 0.0001 at -80, yet
  // the floor counts as exact silence.
  EXPECT_NEAR(mixer->GroupGain(sfx), 0.1f, 1e-6);
  mixer->SetFloat("SfxVolume", -80);
  EXPECT_EQ(mixer->GroupGain(sfx), 0) << "the floor is silence";
  EXPECT_FALSE(mixer->SetFloat("Nope", 0));
  float unused;
  EXPECT_FALSE(mixer->GetFloat("Nope", unused));
}

TEST(AudioMixerTest, MalformedDescriptionsAreRejected) {
  // In order: no groups, an empty list, a parent that doesn't exist, a name used twice, a group
  // without a name, and a parameter whose value is text.
  const char* bad[] = {
      R"({})",
      R"({"groups": []})",
      R"({"groups": [{"name": "A", "parent": "B"}]})",
      R"({"groups": [{"name": "A"}, {"name": "A"}]})",
      R"({"groups": [{}]})",
      R"({"groups": [{"name": "A", "volume": "V"}], "parameters": {"V": "loud"}})",
  };
  for (const char* text : bad) EXPECT_THROW(AudioMixer::FromJson("m", nlohmann::json::parse(text)), std::runtime_error) << text;
}

TEST_F(AudioTest, SfxClipIsRecordedWithTheMixerDecibels) {
  auto mixer = AudioMixer::Load("QmAudioMixer");
  ASSERT_TRUE(mixer);
  mixer->SetFloat("SfxVolume", -12.5f);
  mixer->SetFloat("MainVolume", -3);
  AudioSource* src = MakeSource("Sounds");
  ASSERT_TRUE(src->SetOutput(mixer, "Sfx"));
  src->SetVolume(0.8f);
  src->PlayOneShot(AudioClip::Load("hit"));
  // The sound is in the history as soon as it is played, with no frame in between. Its decibels
  // are the sum of the chain, -12.5 and -3, and the source's volume of 0.8 is kept apart.
  ASSERT_EQ(AudioSystem::Get().history().size(), 1u);
  const PlayedSound& p = AudioSystem::Get().history()[0];
  EXPECT_EQ(p.clip, "hit");
  EXPECT_EQ(p.source, "Sounds");
  EXPECT_EQ(p.group, "Sfx");
  EXPECT_FLOAT_EQ(p.volume, 0.8f);
  EXPECT_FLOAT_EQ(p.decibels, -15.5f);
  EXPECT_TRUE(p.oneShot);
}

TEST_F(AudioTest, SourceFieldsFromASceneDescription) {
  GameObject* go = Engine::Get().CreateGameObject("Music");
  auto* src = go->AddComponent<AudioSource>();
  const auto j = nlohmann::json::parse(R"({"clip": "bgm", "loop": true, "volume": 2, "mixer": "QmAudioMixer", "output": "Bgm"})");
  src->ReadFields(FieldReader(j));
  ASSERT_TRUE(src->clip());
  EXPECT_EQ(src->clip()->name(), "bgm");
  EXPECT_TRUE(src->loop());
  EXPECT_EQ(src->volume(), 1) << "clamped";
  EXPECT_EQ(src->outputGroupName(), "Bgm");

  LogCapture log;
  // The mixer has no Voices group: the name is logged and the source is left without an output
  // group.
  auto* other = go->AddComponent<AudioSource>();
  const auto k = nlohmann::json::parse(R"({"output": "Voices", "mixer": "QmAudioMixer"})");
  other->ReadFields(FieldReader(k));
  EXPECT_EQ(other->outputGroupName(), "");
  EXPECT_TRUE(log.Contains("Voices"));

  // An output without a mixer names a group of the default one, if any.
  const auto bgm = nlohmann::json::parse(R"({"output": "Bgm"})");
  auto* third = go->AddComponent<AudioSource>();
  third->ReadFields(FieldReader(bgm));
  EXPECT_EQ(third->outputGroupName(), "");
  EXPECT_TRUE(log.Contains("no mixer '' for output 'Bgm'"));
  AudioSource::SetDefaultMixer("QmAudioMixer");
  auto* fourth = go->AddComponent<AudioSource>();
  fourth->ReadFields(FieldReader(bgm));
  EXPECT_EQ(fourth->outputGroupName(), "Bgm");
  // The default mixer is static state, so it is cleared before the next test.
  AudioSource::SetDefaultMixer("");
}

TEST_F(AudioTest, PlayRestartsLoopsAndEnds) {
  AudioSource* src = MakeSource("Fx");
  src->SetClip(Tone("beep", 0.1f));
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // Half of the 0.1 s clip, so the second Play has a position to go back from. The two later
  // frames of 0.06 s add up to 0.12 s and pass the end.
  Frame(0.05f);
  EXPECT_NEAR(src->time(), 0.05f, 1e-4);
  src->Play();
  EXPECT_EQ(src->time(), 0) << "restarted from the start";
  EXPECT_EQ(AudioSystem::Get().voiceCount(), 1) << "the clip replaces itself";
  Frame(0.06f);
  Frame(0.06f);
  EXPECT_FALSE(src->isPlaying());

  src->SetLoop(true);
  src->Play();
  for (int i = 0; i < 10; ++i) Frame(0.03f);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopWithTheirSource) {
  AudioSource* src = MakeSource("Fx");
  src->SetClip(Tone("long", 1.0f));
  src->Play();
  src->PlayOneShot(Tone("a", 1.0f));
  src->PlayOneShot(Tone("b", 1.0f));
  EXPECT_EQ(AudioSystem::Get().voiceCount(), 3);
  Destroy(src->gameObject());
  Frame();
  EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
}

TEST_F(AudioTest, NothingPlaysWithoutClipOrWhenDisabled) {
  AudioSource* src = MakeSource("Fx");
  // Three ways to get no sound: no clip set, a null one-shot, and a clip on a disabled source.
  // Refused plays stay out of the history too.
  src->Play();
  src->PlayOneShot(nullptr);
  src->SetClip(Tone("x", 1));
  src->SetEnabled(false);
  src->Play();
  EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
  EXPECT_TRUE(AudioSystem::Get().history().empty());
}

TEST_F(AudioTest, MixAppliesVolumeMuteAndMixerGain) {
  auto mixer = AudioMixer::Load("QmAudioMixer");
  AudioSource* src = MakeSource("Fx");
  src->SetOutput(mixer, "Sfx");
  src->SetClip(Tone("x", 1, 0.5f));
  src->SetVolume(0.5f);
  src->Play();
  // Room for two frames of two channels; the one-channel tone reaches both. Samples of 0.5 times a
  // volume of 0.5 give 0.25, and -20 dB later multiplies that by 0.1.
  float out[4];
  AudioSystem::Get().Mix(out, 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);
  mixer->SetFloat("SfxVolume", -20);
  Frame();  // gains are applied after LateUpdate
  AudioSystem::Get().Mix(out, 2);
  EXPECT_NEAR(out[0], 0.025f, 1e-6);
  src->SetMute(true);
  Frame();
  AudioSystem::Get().Mix(out, 2);
  EXPECT_EQ(out[0], 0);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectWakes) {
  // Between BeginBuild and EndBuild the object isn't woken, so the clip and the flag can be set
  // first. EndBuild wakes it and the sound starts without a frame.
  Engine::Get().BeginBuild();
  AudioSource* src = MakeSource("Music");
  src->SetClip(Tone("m", 1));
  src->SetPlayOnAwake(true);
  Engine::Get().EndBuild();
  EXPECT_TRUE(src->isPlaying());
}

}  // namespace
