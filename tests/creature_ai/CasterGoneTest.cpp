// A monster's bolt that is still flying when the monster is gone: it hits the
// player as usual, and the player's target panel is not asked to show the
// monster that is no more.
#include "CreatureTestSupport.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "world/player/PlayerControl.h"
#include "world/player/PlayerViews.h"

namespace creaturetest {
namespace {

class TargetPanelStandIn : public engine::Behaviour, public qmgame::TargetPanel {
 public:
  int shown = 0, shownGone = 0;
  void showGwInfo(engine::Ref<CreatureMinds> monster) override {
    ++shown;
    shownGone += !monster;
  }
  void hideGwInfo() override {}
};

class CasterGoneTest : public CreatureTest {};

TEST_F(CasterGoneTest, ABoltOfAMonsterThatDiedStillHitsThePlayer) {
  Floor();
  Character();
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<TargetPanelStandIn>();
  auto* go = Player({0, 0, 8});
  auto* body = go->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  go->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0});
  qmgame::GlobalData::GetInstance().mapLoadSuccess = true;
  Seconds(0.2f);
  auto* player = go->GetComponent<qmgame::PlayerControl>();
  ASSERT_TRUE(player->useZbplayerInfo);
  const int32_t full = player->useZbplayerInfo->curHp;

  auto* spider = Spawn(Row("红蜘蛛"), {60, 0, 60});
  ASSERT_TRUE(spider);
  spider->bulletSend("火球术", {0, 1, 0}, {0, 1, 20});
  engine::Destroy(spider->gameObject());
  Seconds(1.5f);
  EXPECT_LT(player->useZbplayerInfo->curHp, full) << "the bolt landed";
  EXPECT_EQ(panel->shown, 0) << "no panel for a monster that is gone";
  EXPECT_EQ(panel->shownGone, 0);
}

}  // namespace
}  // namespace creaturetest
