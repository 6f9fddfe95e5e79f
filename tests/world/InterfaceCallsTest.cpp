// One real call across the layers in each direction: a projectile of the
// world reaching a creature (which lives above it) through DamageTarget, and
// a toast of the player controller reaching a HUD view through the message
// outlet.
#include "tests/world/WorldTestSupport.h"

#include "engine/core/Log.h"
#include "world/combat/QmBulletComponent.h"

namespace worldtest {
namespace {

class InterfaceCallsTest : public WorldTest {};

TEST_F(InterfaceCallsTest, APlayerBoltHurtsACreatureThroughTheDamageRule) {
  MakeCharacter();
  auto* player = MakePlayer();
  auto* wolf = MakeMonster("Wolf", {1, 1.5f, 6});
  auto* bolt = player->bulletSend({1, 1.5f, 1.5f}, {1, 1.5f, 6}, "火球术");
  ASSERT_NE(bolt, nullptr);
  engine::Ref<engine::GameObject> flying = bolt;
  Seconds(1);
  ASSERT_EQ(wolf->hits, 1);
  // 1000 attack x 150% = 1500, less the wolf's 300 defence.
  EXPECT_EQ(wolf->record.curHp, 100000 - 1200);
  EXPECT_EQ(wolf->lastAttacker.attack, 1000);
  EXPECT_EQ(player->useZbplayerInfo->curMp, 5000 - 100 * 10);
  EXPECT_FALSE(flying) << "a bolt that hit is gone";
}

TEST_F(InterfaceCallsTest, AToastReachesTheInstalledViewAndIsLoggedBefore) {
  MakeCharacter();
  auto* player = MakePlayer();
  {
    engine::LogCapture log;
    player->showMessageTip("灵力不足!!");
    EXPECT_TRUE(log.Contains("灵力不足!!")) << "without a HUD the toast is logged";
  }
  auto view = std::make_shared<OutletStandIn>();
  qmgame::MessageOutlet::Install(view);
  player->showMessageTip("技能在CD中!!");
  player->showBigMessageTip("挑战失败！即将退出");
  int answer = -1;
  player->showInfoBox("提示", "确定出售？", [&](int r) { answer = r; });
  EXPECT_EQ(view->tips, std::vector<std::string>{"技能在CD中!!"});
  EXPECT_EQ(view->bigTips, std::vector<std::string>{"挑战失败！即将退出"});
  EXPECT_EQ(view->boxes, std::vector<std::string>{"提示/确定出售？"});
  ASSERT_TRUE(view->lastResult);
  view->lastResult(0);
  EXPECT_EQ(answer, 0);
}

}  // namespace
}  // namespace worldtest
