// The player's cultivation (and the deployed beast's share), meditation on
// its allowances, and the death that respawns at (1, 1, 1) at rest.
#include "CreatureTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "world/badges/QmPlayerLizhiStateView.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/MessageOutlet.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/player/SwimBehaviour.h"

namespace creaturetest {
namespace {

// The fixture builds a player complete enough for its controller to initialise: a body with a
// collider, both locomotion behaviours, timers and a badge view. A test then sets the base record
// with At, calls addXiuWei, daZuoFun or DeadProTime, and reads the outcome from pd, the player's
// two records and the badges. Time moves in two ways: Frames and Seconds tick the whole engine,
// while Advance drives the player's timer manager directly.
class CultivationTest : public CreatureTest {
 protected:
  void SetUp() override {
    CreatureTest::SetUp();
    Floor();
    pd = Character();
    // Set before the controller is added, because it stays uninitialised while no map has loaded
    // and the isInit check below would fail.
    qmgame::GlobalData::GetInstance().mapLoadSuccess = true;
    go = engine::GameObject::Create("Player");
    go->SetTag("Player");
    go->transform()->SetPosition({1, 1, 1});
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::CapsuleCollider>();
    go->AddComponent<qmgame::TimerManager>();
    ground = go->AddComponent<qmgame::BasicBehaviour>();
    swim = go->AddComponent<qmgame::SwimBehaviour>();
    player = go->AddComponent<qmgame::PlayerControl>();
    auto* badgeHost = engine::GameObject::Create("Badges");
    badgeHost->transform()->SetParent(go->transform());
    badgeHost->AddComponent<qmgame::TimerManager>();
    badges = badgeHost->AddComponent<qmgame::QmPlayerLizhiStateView>();
    for (auto* slot : {&badges->levelUp, &badges->daZuo}) {
      auto* icon = engine::GameObject::Create("Icon");
      icon->transform()->SetParent(badgeHost->transform());
      *slot = icon;
    }
    // Start-up runs over frames, so the checks wait for it. A fatal failure here keeps the test
    // body from running on a null record.
    Frames(10);
    ASSERT_TRUE(player->isInit);
    ASSERT_TRUE(player->qmPlayerInfo);
  }
  // Sets the base record's level and cultivation.
  void At(int sLevel, int bLevel, int64_t cur, int64_t threshold) {
    // Writes only these four fields. The level stays as it was and the combat copy is not rebuilt,
    // so a test that depends on the level sets it itself.
    auto& p = *player->qmPlayerInfo;
    p.sLevel = sLevel;
    p.bLevel = bLevel;
    p.curXiuwei = cur;
    p.jinjieXiuwei = threshold;
  }

  std::shared_ptr<qmgame::PlayerData> pd;
  engine::GameObject* go = nullptr;
  qmgame::PlayerControl* player = nullptr;
  qmgame::QmPlayerLizhiStateView* badges = nullptr;
  qmgame::BasicBehaviour* ground = nullptr;
  qmgame::SwimBehaviour* swim = nullptr;
};

TEST_F(CultivationTest, OneLevelUpPerGrantWithTheRaiseInTheLiveRecordAtOnce) {
  At(3, 1, 900, 1000);
  auto& p = *player->qmPlayerInfo;
  p.attackAdd = 40;
  // Copied out before the grant, because p refers to the live record and addXiuWei changes it in
  // place.
  const int32_t level = p.level, attack = p.attack, hp = p.hp, points = p.allShuxing;
  player->addXiuWei(5000);
  EXPECT_EQ(p.sLevel, 4);
  EXPECT_EQ(p.level, level + 1);
  EXPECT_EQ(p.curXiuwei, 0);  // the surplus is lost
  EXPECT_EQ(p.attack, attack + 40);
  EXPECT_EQ(p.hp, hp + p.hpAdd);
  EXPECT_EQ(p.allShuxing, points + 4);
  // The product uses the level already raised. Starting from int64_t keeps it in 64 bits: at level
  // 500 with the other factors at 1 it is 2,500,000,000, more than 32 signed bits hold.
  EXPECT_EQ(p.jinjieXiuwei, int64_t{p.level} * p.level * p.bLevel * p.zhuanShengLevel * 10000);
  EXPECT_GE(player->useZbplayerInfo->attack, p.attack);  // raised, then rebuilt
  EXPECT_EQ(player->useZbplayerInfo->curHp, player->useZbplayerInfo->hp);
  EXPECT_TRUE(badges->isLevelUpShown());
  Seconds(1.1f);
  EXPECT_FALSE(badges->isLevelUpShown());
}

TEST_F(CultivationTest, SmallLevelNineWaitsForTheTribulationAndTheTopRankOnlyFills) {
  struct Case {
    int sLevel, bLevel;
    bool due;
  };
  // Each grant takes 900 + 5000 far past the bar of 1000, and the bar stops at exactly 1000. The
  // tribulation flag follows small level 9 and not the big rank: 5 at rank 18 fills without
  // raising it, 9 at rank 18 raises it.
  for (Case c : {Case{9, 2, true}, Case{5, 18, false}, Case{9, 18, true}}) {
    // All cases share pd, so without this the flag raised by the first case would still be up in
    // the second, which expects it down.
    pd->isNeedDujie = false;
    At(c.sLevel, c.bLevel, 900, 1000);
    const int32_t level = player->qmPlayerInfo->level;
    player->addXiuWei(5000);
    EXPECT_EQ(player->qmPlayerInfo->curXiuwei, 1000);
    EXPECT_EQ(player->qmPlayerInfo->sLevel, c.sLevel);
    EXPECT_EQ(player->qmPlayerInfo->level, level);
    EXPECT_EQ(pd->isNeedDujie, c.due) << c.sLevel << " " << c.bLevel;
  }
}

TEST_F(CultivationTest, TheBeastLevelsUpToThePlayersLevelAndNoFurther) {
  auto record = Row("小红龙");
  record->initData();
  record->level = 1;
  record->jinjieXiuwei = 100;
  auto* beast = Spawn(record, {3, 0, 0}, AiType::lingshou);
  qmgame::GlobalData::GetInstance().curLingshouCreatureMinds = beast;
  // A bar of a million keeps these grants from raising the player too, which would move the
  // beast's cap during the test.
  At(3, 1, 0, 1000000);
  // One above the beast's level 1, so there is room for exactly one rise before the cap holds.
  player->qmPlayerInfo->level = 2;
  const int32_t attack = record->attack + record->attackAdd;
  player->addXiuWei(500);
  EXPECT_EQ(record->level, 2);
  EXPECT_EQ(record->curXiuwei, 0);
  EXPECT_EQ(beast->qmUseZbGwInfo->attack >= attack, true);  // raised, then rebuilt
  // The rise may have changed the threshold, so it is put back to 100. The second grant would then
  // fill the bar, and only the cap can stop the level.
  record->jinjieXiuwei = 100;
  player->addXiuWei(500);
  EXPECT_EQ(record->level, 2);  // at the player's level: capped
  EXPECT_EQ(record->curXiuwei, 100);
}

// A beast below the player's level rises a small level per filled bar up to
// big rank 17; at big rank 18 its bar only fills.
TEST_F(CultivationTest, TheBeastStopsRisingAtBigRankEighteen) {
  for (const int bLevel : {17, 18}) {
    auto record = Row("小红龙");
    record->initData();
    record->level = 1;
    record->bLevel = bLevel;
    record->jinjieXiuwei = 100;
    auto* beast = Spawn(record, {3, 0, 0}, AiType::lingshou);
    qmgame::GlobalData::GetInstance().curLingshouCreatureMinds = beast;
    At(3, 1, 0, 1000000);
    // Far above the beast's level, so the player's level does not limit it and the big rank alone
    // decides.
    player->qmPlayerInfo->level = 50;
    player->addXiuWei(500);
    EXPECT_EQ(record->level, bLevel < 18 ? 2 : 1) << bLevel;
    EXPECT_EQ(record->curXiuwei, bLevel < 18 ? 0 : 100) << bLevel;
  }
}

TEST_F(CultivationTest, MeditationSpendsADayUseAndRunsItsTimeWithoutAllowanceToStopIt) {
  pd->dazuoDayCount = 1;
  pd->dazuoAllCount = 600;
  player->daZuoFun();
  EXPECT_TRUE(player->isDaZuo);
  EXPECT_EQ(pd->dazuoDayCount, 0);
  EXPECT_EQ(pd->dazuoAllCount, 600);
  EXPECT_TRUE(badges->isDaZuoShown());
  // With the day's count at 0 a repeated call neither spends nor stops. The second part of the
  // test makes the same call with 2 left, and there it ends the sitting.
  player->daZuoFun();  // no allowance left: the button does nothing
  EXPECT_TRUE(player->isDaZuo);
  const int64_t before = player->qmPlayerInfo->curXiuwei;
  // A bar this long cannot fill from one tick, so the gain shows in full and no level-up resets
  // it.
  player->qmPlayerInfo->jinjieXiuwei = 1'000'000'000;
  Seconds(1.05f);
  EXPECT_EQ(player->qmPlayerInfo->curXiuwei, before + 10000);  // the tick's gain
  player->timerManager->Advance(2000);
  EXPECT_FALSE(player->isDaZuo);
  EXPECT_FALSE(badges->isDaZuoShown());
  // A "dazuo" timer left running would go on after the sitting has ended.
  EXPECT_FALSE(player->timerManager->HasTimer("dazuo"));

  pd->dazuoDayCount = 3;
  player->daZuoFun();
  player->daZuoFun();  // stops: nothing spent
  EXPECT_FALSE(player->isDaZuo);
  EXPECT_EQ(pd->dazuoDayCount, 2);
  // Stopping by hand must clear this timer as well, or it could fire into a later sitting.
  EXPECT_FALSE(player->timerManager->HasTimer("daZuoClose"));
}

TEST_F(CultivationTest, ADeathRespawnsOnceAtOneOneOneAtRestWithALowerThreshold) {
  swim->setIsSwim(true);
  Frames(1);
  // Proves the player really swims before the death, so that the check for not swimming afterwards
  // means something.
  ASSERT_TRUE(ground->IsSwimming());
  auto* body = go->GetComponent<engine::Rigidbody>();
  go->transform()->SetPosition({30, 50, 30});
  body->SetVelocity({0, -40, 0});
  player->zuiluoCountSec = 5;
  pd->playerInfo->jinjieXiuwei = 10000;
  player->timerManager->RemoveTimer("SecondTickPro");  // the fall count would tick on
  player->DeadProTime();
  player->DeadProTime();  // a second lethal hit within the 4 s
  EXPECT_TRUE(player->isDeadBool);
  player->timerManager->Advance(4.01f);
  EXPECT_FALSE(player->isDeadBool);
  EXPECT_EQ(go->transform()->position(), Vector3(1, 1, 1));
  EXPECT_EQ(body->velocity(), Vector3(0, 0, 0));
  EXPECT_FALSE(ground->IsSwimming());
  EXPECT_EQ(player->zuiluoCountSec, 0);
  // About a third is lost: 10000 becomes 6667. A second respawn would cut it again to roughly
  // 4445, which the last check would notice.
  EXPECT_EQ(pd->playerInfo->jinjieXiuwei, 6667);
  EXPECT_EQ(player->useZbplayerInfo->curHp, player->useZbplayerInfo->hp);
  // Runs past another 4 s, so a respawn queued by the second DeadProTime call would have fired by
  // now.
  player->timerManager->Advance(4.01f);
  EXPECT_EQ(pd->playerInfo->jinjieXiuwei, 6667);  // one respawn only
}

TEST_F(CultivationTest, ADeathInAnInstanceSaysSoAndTheRespawnGoesBackToTheWorldMap) {
  struct Tips : qmgame::MessageOutlet {
    std::vector<std::string> big;
    void showMessageTip(const std::string&) override {}
    void showBigMessageTip(const std::string& t) override { big.push_back(t); }
    void showInfoBox(const std::string&, const std::string&, Result) override {}
  };
  auto tips = std::make_shared<Tips>();
  qmgame::MessageOutlet::Install(tips);
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<qmgame::BigMapStreamerMgr>();
  // This names the map to return to, while curMapData below is the instance the player dies in.
  // The two must differ for the return to show.
  pd->curPlayerMapName = "mapThxg";
  player->curMapData = qmgame::QmMapDataArray::GetInstance().getMapInfo("mapDujie");
  player->timerManager->RemoveTimer("SecondTickPro");
  player->DeadProTime();
  EXPECT_EQ(tips->big, std::vector<std::string>{"挑战失败！即将退出"});
  player->timerManager->Advance(4.01f);
  EXPECT_EQ(qmgame::GlobalData::GetInstance().nextMapName, "mapThxg");
  EXPECT_EQ(loader->currentSceneName, "mapThxg");
  // The base TearDown clears the creature outlets but not this one, so the test removes its own.
  // Only EXPECT checks stand before it, so it runs even when one of them fails.
  qmgame::MessageOutlet::Install(nullptr);
}

}  // namespace
}  // namespace creaturetest
