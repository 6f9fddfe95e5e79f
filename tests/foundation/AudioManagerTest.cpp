// The sound player: sources given at wake, the music one second after the
// start, one effect at a time by name, and nothing for a name it lacks.
#include "FoundationTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/AudioManager.h"

namespace foundationtest {
namespace {

// Builds a sound player with one music track and two effects, then reads the two audio sources to
// see what plays and when. Make creates the object, fills the lists and wakes the player by hand;
// from there tests use the static Play, which finds the player without being given it.
class AudioManagerTest : public FoundationTest {
 protected:
  void Make() {
    auto* go = engine::GameObject::Create("Audio");
    music = go->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    sfx = go->AddComponent<engine::AudioSource>();
    player = go->AddComponent<AudioManager>();
    player->bgms.push_back({"bgm", engine::AudioClip::Load("bgm"), nullptr});
    for (const char* n : {"hit", "drink"}) player->sounds.push_back({n, engine::AudioClip::Load(n), nullptr});
    // The entries go in with null sources, so the lists must be full before this call for the
    // checks on audioSource to hold.
    player->Awake();
  }
  engine::AudioSource* music = nullptr;
  engine::AudioSource* sfx = nullptr;
  AudioManager* player = nullptr;
};

TEST_F(AudioManagerTest, MusicAfterOneSecondAndEffectsOneAtATime) {
  Make();
  ASSERT_TRUE(player->sounds[0].audioSource);
  EXPECT_EQ(player->sounds[0].audioSource.get(), sfx);
  EXPECT_EQ(player->bgms[0].audioSource.get(), music);
  // 45 frames are 0.9 s and ten more make 1.1 s, which leaves a margin on both sides of the one
  // second.
  Frames(45, 0.02f);
  EXPECT_FALSE(music->isPlaying());
  Frames(10, 0.02f);
  EXPECT_TRUE(music->isPlaying()) << "the background music starts a second after the start";
  EXPECT_TRUE(music->loop());

  engine::LogCapture log;
  AudioManager::Play("hit");
  EXPECT_TRUE(log.Contains("audio name is hit"));
  ASSERT_TRUE(sfx->clip());
  EXPECT_EQ(sfx->clip()->name(), "hit");
  AudioManager::Play("drink");
  EXPECT_EQ(sfx->clip()->name(), "drink") << "a new effect cuts the one before";
  EXPECT_TRUE(sfx->isPlaying());
  EXPECT_FALSE(sfx->loop());

  // Without this the lines logged for "hit" and "drink" would match below.
  log.Clear();
  AudioManager::Play("none-such");
  EXPECT_FALSE(log.Contains("audio name is"));
  EXPECT_EQ(sfx->clip()->name(), "drink");
  player->StopAll();
  EXPECT_FALSE(sfx->isPlaying());
}

TEST_F(AudioManagerTest, NoSoundPlayerMeansNoSound) {
  engine::LogCapture log;
  // Make is not called here, so Play has to cope with there being no player.
  AudioManager::Play("hit");
  EXPECT_FALSE(log.Contains("audio name is"));
}

}  // namespace
}  // namespace foundationtest
