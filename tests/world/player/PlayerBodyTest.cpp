// What the player's own body shows of its states, from the template "mapUI"
// carries: a death lays it down until the respawn, meditation seats it, a
// level-up raises its ring of light for a second.
#include "tests/world/WorldTestSupport.h"

#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "world/badges/QmPlayerLizhiStateView.h"

namespace worldtest {
namespace {

class PlayerBodyTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::InstallRender();
    MakeCharacter(1);
    auto* ground = engine::GameObject::Create("Ground");
    ground->transform()->SetPosition({0, 0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    const auto tpl = engine::Resources::LoadTemplate("Prefabs/Player/Player");
    ASSERT_TRUE(tpl);
    root = engine::Instantiate(*tpl, {1, 1, 1}, engine::math::Identity());
    player = root->GetComponent<qmgame::PlayerControl>();
    ASSERT_TRUE(player);
    game().mapLoadSuccess = true;
    Seconds(0.5f);  // initialised: the race body shown
  }
  // The top of the shown body (人族) over the feet, and its length along the ground.
  float Height() const { return Bounds().center.y + Bounds().extents.y - 1; }
  float Length() const { return 2 * Bounds().extents.z; }
  engine::Bounds Bounds() const {
    return root->transform()->Find("BodyRen")->gameObject()->GetComponent<engine::MeshRenderer>()->GetBounds();
  }
  engine::GameObject* root = nullptr;
  qmgame::PlayerControl* player = nullptr;
};

TEST_F(PlayerBodyTest, ADeathLaysTheBodyDownUntilTheRespawn) {
  EXPECT_NEAR(Height(), 1.6f, 0.01f) << "standing";
  player->DeadProTime();
  Seconds(1);
  EXPECT_TRUE(player->isDeadBool);
  EXPECT_LT(Height(), 0.75f) << "lying on the ground";
  EXPECT_GT(Length(), 1.5f) << "its length along the ground";
  EXPECT_GT(Bounds().center.y - Bounds().extents.y, 0.95f) << "not sunk into the ground";
  Seconds(2.5f);
  EXPECT_LT(Height(), 0.75f) << "still down 3.5 s after the death";
  Seconds(1.5f);  // respawned at 4 s
  EXPECT_FALSE(player->isDeadBool);
  EXPECT_NEAR(Height(), 1.6f, 0.01f) << "standing again";
}

TEST_F(PlayerBodyTest, MeditationSeatsTheBodyAndItsBadgeShows) {
  auto* badges = root->GetComponentInChildren<qmgame::QmPlayerLizhiStateView>(true);
  ASSERT_TRUE(badges);
  player->daZuoFun();
  Seconds(1);
  ASSERT_TRUE(player->isDaZuo);
  EXPECT_TRUE(badges->isDaZuoShown());
  EXPECT_LT(Height(), 1.0f) << "seated";
  EXPECT_GT(Height(), 0.7f);
  player->daZuoFun();
  Seconds(1);
  EXPECT_FALSE(badges->isDaZuoShown());
  EXPECT_NEAR(Height(), 1.6f, 0.01f) << "standing again";
}

TEST_F(PlayerBodyTest, ALevelUpRaisesTheRingOfLightForASecond) {
  engine::Transform* ring = root->transform()->Find("LevelUp");
  ASSERT_TRUE(ring);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
  auto& info = *game().playerData->playerInfo;
  info.sLevel = 3;
  info.jinjieXiuwei = 1000;
  player->addXiuWei(5000);
  EXPECT_EQ(info.sLevel, 4);
  Seconds(0.5f);
  EXPECT_TRUE(ring->gameObject()->activeSelf());
  Seconds(0.7f);
  EXPECT_FALSE(ring->gameObject()->activeSelf());
}

}  // namespace
}  // namespace worldtest
