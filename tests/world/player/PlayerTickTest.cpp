// The player's one-second tick, the fall count and the record rebuilds.
#include <limits>

#include "tests/world/WorldTestSupport.h"

namespace worldtest {
namespace {

class PlayerTickTest : public WorldTest {};

// One row of the table below. The setup function edits the equipped record of a new player, one
// tick runs, and hp, mp and the list of numbers shown must then match exactly, in order.
struct TickCase {
  const char* what;
  // This is a plain function pointer, so a setup lambda may not capture anything; every value it
  // needs must be written inside it.
  void (*setup)(QmGwInfo&);
  int32_t hp, mp;                  // after one tick
  std::vector<std::string> shown;  // numbers of that tick
};

TEST_F(PlayerTickTest, OneTickByCase) {
  const TickCase cases[] = {
      {"full hp with regeneration still shows +5", [](QmGwInfo& r) { r.genHp = 5; }, 3000, 5000, {"+5"}},
      {"race bonus of 人族, 149 / 50 = 2",
       [](QmGwInfo& r) {
         // Mana regeneration from the race bonus uses whole-number division of the maximum: 149 /
         // 50 gives 2, so 100 becomes 102.
         r.id = 1;
         r.mp = 149;
         r.curMp = 100;
       },
       3000, 102, {"mp+2"}},
      {"a weak burn costs 10",
       [](QmGwInfo& r) {
         // A burn strength below 10 is raised to 10, so strength 3 takes 3000 down to 2990.
         r.isFire = 1;
         r.fireAttack = 3;
       },
       2990, 5000, {"火-10"}},
      {"a strong burn costs its own",
       [](QmGwInfo& r) {
         r.isFire = 1;
         r.fireAttack = 25;
       },
       2975, 5000, {"火-25"}},
      {"poison and burn add up",
       [](QmGwInfo& r) {
         // Each status is worked out and shown on its own, burn first. The poison strength of 4 is
         // raised to 10, giving 3000 - 40 - 10 = 2950.
         r.isFire = 1;
         r.fireAttack = 40;
         r.isPoison = 1;
         r.poisonAttack = 4;
       },
       2950, 5000, {"火-40", "毒-10"}},
      {"大地回春 heals 2% a second, shown in full though capped",
       [](QmGwInfo& r) {
         // 2% of 3000 is 60. Adding it to 2990 would give 3050, so the hit points stop at 3000,
         // but the number shown is the healing before the cap.
         r.isAddGenHp = 1;
         r.curHp = 2990;
       },
       3000, 5000, {"+60"}},
      {"摄灵剑决 and mana regeneration",
       [](QmGwInfo& r) {
         // The status gives 100 mana and genMp adds 3, so 1000 becomes 1103 and a single number
         // covers both.
         r.isAddGenMp = 1;
         r.genMp = 3;
         r.curMp = 1000;
       },
       3000, 1103, {"mp+103"}},
      {"no regeneration at 32-bit ends",
       [](QmGwInfo& r) {
         // With all three values at the 32-bit maximum, adding the 2% to genHp or the healing to
         // curHp would overflow in int32_t. Both the number shown and the hit points must stay at
         // 2147483647.
         r.hp = r.curHp = std::numeric_limits<int32_t>::max();
         r.genHp = std::numeric_limits<int32_t>::max();
         r.isAddGenHp = 1;
       },
       std::numeric_limits<int32_t>::max(), 5000, {"+2147483647"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCharacter();
    auto* player = MakePlayer();
    c.setup(*player->useZbplayerInfo);
    // Drops whatever was recorded while the player was being built, so that only the numbers of
    // the one tick are compared.
    numbers->shown.clear();
    player->SecondTickPro();
    EXPECT_EQ(player->useZbplayerInfo->curHp, c.hp);
    EXPECT_EQ(player->useZbplayerInfo->curMp, c.mp);
    EXPECT_EQ(numbers->shown, c.shown);
    // Each case gets a new engine. The physics, foundation and world set-up has to be repeated
    // after the reset, before the next round creates its character and player.
    engine::Engine::Reset();
    engine::InstallPhysics();
    qmgame::InstallFoundation();
    qmgame::InstallWorld();
  }
}

TEST_F(PlayerTickTest, SeveralSecondsOfBurnPoisonChillAndABuffThatEnds) {
  MakeCharacter().genHp = 7;
  auto* player = MakePlayer();
  QmGwInfo& me = *player->useZbplayerInfo;
  // Starting well below the maximum keeps the cap out of the sums, so each tick's full gain and
  // loss can be read from curHp.
  me.curHp = 2000;
  me.fireAttack = 25;
  me.poisonAttack = 12;
  // The durations end between two ticks. 2.5 s covers the ticks at 1 and 2 s but not the one at 3
  // s, while the 3.5 s of poison covers that one as well.
  panel->showState(qmgame::PlayerStatusPanel::kFire, 2.5f);
  panel->showState(qmgame::PlayerStatusPanel::kIce, 2.5f);
  panel->showState(qmgame::PlayerStatusPanel::kHpRegen, 2.5f);
  panel->showState(qmgame::PlayerStatusPanel::kPoison, 3.5f);
  // The 60 is the 2% healing status on 3000 hit points. The net change is +30 a tick, so curHp
  // goes 2000, 2030, 2060, then 2055 and 2062 as the statuses run out.
  const int both = -25 - 12 + 7 + 60;
  // The extra 0.2 s puts every later check a little after its tick, so rounding in the frame times
  // cannot decide whether the tick has run.
  Seconds(1.2f);  // the first tick: burn 25, poison 12, regeneration 7 + 60, chilled
  EXPECT_EQ(me.curHp, 2000 + both);
  EXPECT_FLOAT_EQ(motion->speedSeeker, 0.6f);
  Seconds(1.0f);  // the second, same again
  EXPECT_EQ(me.curHp, 2000 + 2 * both);
  Seconds(1.0f);  // burn, chill and buff ran out: poison and regeneration
  EXPECT_EQ(me.isFire, 0);
  EXPECT_EQ(me.isAddGenHp, 0);
  EXPECT_EQ(me.curHp, 2000 + 2 * both - 12 + 7);
  EXPECT_FLOAT_EQ(motion->speedSeeker, 1.0f);
  Seconds(1.0f);  // the poison too
  EXPECT_EQ(me.curHp, 2000 + 2 * both - 12 + 14);
}

TEST_F(PlayerTickTest, NothingTicksBelowOneHitPoint) {
  MakeCharacter().genHp = 5;
  auto* player = MakePlayer();
  player->useZbplayerInfo->curHp = 0;
  motion->grounded = false;
  // Ten ticks would be enough for a fall death, so a count still at 0 shows that the tick stops
  // before both regeneration and the fall count.
  for (int i = 0; i < 10; ++i) player->SecondTickPro();
  EXPECT_EQ(player->useZbplayerInfo->curHp, 0);
  EXPECT_EQ(player->zuiluoCountSec, 0);
}

TEST_F(PlayerTickTest, SixTicksOffTheGroundKillButSwimmingDoesNot) {
  MakeCharacter();
  auto* player = MakePlayer();
  motion->grounded = false;
  // Five ticks are one short of the fatal sixth.
  for (int i = 0; i < 5; ++i) player->SecondTickPro();
  EXPECT_FALSE(player->isDeadBool);
  motion->grounded = true;
  // One tick on the ground clears the whole count, so a later fall needs six new ticks in a row.
  player->SecondTickPro();
  EXPECT_EQ(player->zuiluoCountSec, 0);

  motion->grounded = false;
  motion->swimming = true;
  for (int i = 0; i < 10; ++i) player->SecondTickPro();
  EXPECT_FALSE(player->isDeadBool) << "swimming is no fall";
  EXPECT_EQ(player->zuiluoCountSec, 0);

  motion->swimming = false;
  for (int i = 0; i < 5; ++i) player->SecondTickPro();
  EXPECT_FALSE(player->isDeadBool);
  player->SecondTickPro();
  EXPECT_TRUE(player->isDeadBool) << "the sixth tick in a row kills";
  EXPECT_TRUE(player->animator->GetBool(qmgame::PlayerControl::kIsDead));
}

TEST_F(PlayerTickTest, FallDeathThroughTheRealTimerAndRespawn) {
  MakeCharacter();
  auto* player = MakePlayer();
  motion->grounded = false;
  // By 5.5 s five ticks have run; the sixth falls at about 6 s, inside the next step.
  Seconds(5.5f);
  EXPECT_FALSE(player->isDeadBool);
  Seconds(1.0f);
  EXPECT_TRUE(player->isDeadBool);
  // The player is back on the ground before the wait, so the fall count cannot start again, and is
  // moved far away so that the position check proves the respawn moved it.
  motion->grounded = true;
  player->transform()->SetPosition({30, -50, 30});
  Seconds(4.2f);
  EXPECT_FALSE(player->isDeadBool) << "respawned 4 s later";
  EXPECT_EQ(player->transform()->position(), Vector3(1, 1, 1));
  EXPECT_EQ(player->useZbplayerInfo->curHp, player->useZbplayerInfo->hp);
}

TEST_F(PlayerTickTest, RebuildsKeepTheRunningStatusesAndClamp) {
  QmGwInfo& base = MakeCharacter();
  auto* player = MakePlayer();
  auto& before = *player->useZbplayerInfo;
  before.curHp = 2900;
  before.curMp = 4000;
  before.isFire = 1;
  before.fireAttack = 300;
  before.isPoison = 1;
  before.poisonAttack = 40;
  before.isBing = 1;
  before.bingAttack = 77;
  before.isAddAttack = 1;

  // Lowers the maximum in the base record, from which the rebuild works. The current 2900 must
  // then come down to 2000, while the 4000 mana, below its maximum of 5000, must stay as it is.
  base.hp = 2000;  // a piece of equipment with +hp taken off, say
  player->SetPlayerInfoZb();
  const auto& after = *player->useZbplayerInfo;
  EXPECT_NE(&after, &before);
  EXPECT_EQ(after.curHp, 2000) << "within the new maximum";
  EXPECT_EQ(after.curMp, 4000);
  EXPECT_EQ(after.isFire, 1);
  EXPECT_EQ(after.fireAttack, 300);
  EXPECT_EQ(after.isPoison, 1);
  EXPECT_EQ(after.poisonAttack, 40);
  EXPECT_EQ(after.isBing, 1);
  EXPECT_EQ(after.bingAttack, 77);
  EXPECT_EQ(after.isAddAttack, 1);
  // The panel ends statuses by writing to its record. If it kept the old one, a burn that ran out
  // would stay set on the record the player uses.
  EXPECT_EQ(panel->record.get(), &after) << "the panel clears statuses on the new record";

  player->SetPlayerInfo();  // a level-up: refilled, statuses kept
  EXPECT_EQ(player->useZbplayerInfo->curHp, 2000);
  EXPECT_EQ(player->useZbplayerInfo->curMp, 5000);
  EXPECT_EQ(player->useZbplayerInfo->isFire, 1);
  EXPECT_EQ(player->qmPlayerInfo.get(), &base) << "the base record is the character's own";
}

TEST_F(PlayerTickTest, InitialisationWaitsForTheMapAndRunsOnce) {
  MakeCharacter(2);
  auto* go = engine::GameObject::Create("Player");
  go->AddComponent<qmgame::TimerManager>();
  auto* ren = engine::GameObject::Create("Ren");
  auto* ling = engine::GameObject::Create("Ling");
  auto* lingWeapon = engine::GameObject::Create("LingWeapon");
  auto* player = go->AddComponent<qmgame::PlayerControl>();
  player->bodyRen = ren;
  player->bodyLing = ling;
  player->wuqiObjectLing = lingWeapon;
  player->avatarLing = "ling";
  go->AddComponent<engine::Animator>();
  // A full second passes without the map flag, so the repeated check has had time to run and must
  // have left the player uninitialised.
  Seconds(1);
  EXPECT_FALSE(player->isInit);
  EXPECT_FALSE(player->useZbplayerInfo);
  game().mapLoadSuccess = true;
  Seconds(0.2f);
  ASSERT_TRUE(player->isInit);
  // Race 2 selects the Ling body, weapon and avatar, and the other body is switched off.
  EXPECT_FALSE(ren->activeSelf());
  EXPECT_TRUE(ling->activeSelf());
  EXPECT_EQ(player->wuqiObject.get(), lingWeapon);
  EXPECT_EQ(player->animator->avatar(), "ling");
  EXPECT_EQ(player->useZbplayerInfo->curHp, 3000);
  // The polling timer must be gone after success, or initialisation would run again.
  EXPECT_FALSE(go->GetComponent<qmgame::TimerManager>()->HasTimer("CheckMapLoad"));
}

TEST_F(PlayerTickTest, DamagedRaceOrNoCharacterNeverCrash) {
  {
    MakeCharacter(9);  // a race no save should hold
    engine::LogCapture log;
    auto* player = MakePlayer(false);
    EXPECT_TRUE(player->isInit);
    EXPECT_TRUE(log.Contains("race 9"));
    player->SecondTickPro();
  }
  engine::Engine::Reset();
  // With no character, initialisation still finishes but leaves no equipped record. Every call
  // below must therefore cope with a null record.
  game().playerData.reset();
  auto* go = engine::GameObject::Create("Player");
  go->AddComponent<qmgame::TimerManager>();
  auto* player = go->AddComponent<qmgame::PlayerControl>();
  game().mapLoadSuccess = true;
  Seconds(0.3f);
  EXPECT_TRUE(player->isInit);
  EXPECT_FALSE(player->useZbplayerInfo);
  player->SecondTickPro();
  player->SkillOneTime("火球术", 1);
  player->DrinkPro("回血丹");
  qmgame::QmGwInfo hitter;
  player->Damage(hitter, qmgame::QmSkillInfo(), nullptr);
  // Lets the player's own timers run in the same state, not just the direct calls.
  Seconds(2);
}

}  // namespace
}  // namespace worldtest
