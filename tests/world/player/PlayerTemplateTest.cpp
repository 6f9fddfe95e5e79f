// The player as its template "Prefabs/Player/Player" makes it: the avatar of
// each race as the template names it, and the equipment bag shown once, 3 s
// after the start.
#include "tests/world/WorldTestSupport.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "world/player/PlayerViews.h"

namespace worldtest {
namespace {

// Counts what the player asks of the equipment bag.
class BagStandIn : public engine::Behaviour, public qmgame::EquipmentBagPanel {
 public:
  int shows = 0;
  void ShowUseZbArray() override { ++shows; }
};

class PlayerTemplateTest : public WorldTest {
 protected:
  qmgame::PlayerControl* Make(int32_t race) {
    MakeCharacter(race);
    const auto tpl = engine::Resources::LoadTemplate("Prefabs/Player/Player");
    EXPECT_TRUE(tpl);
    if (!tpl) return nullptr;
    root = engine::Instantiate(*tpl, {1, 1, 1}, engine::math::Identity());
    game().mapLoadSuccess = true;
    return root->GetComponent<qmgame::PlayerControl>();
  }
  engine::GameObject* root = nullptr;
};

TEST_F(PlayerTemplateTest, EachRaceTakesTheAvatarTheTemplateNames) {
  const char* avatars[] = {"avatarRen", "avatarLing", "avatarMo"};
  for (int race = 1; race <= 3; ++race) {
    auto* player = Make(race);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->avatarRen, "avatarRen");
    EXPECT_EQ(player->avatarLing, "avatarLing");
    EXPECT_EQ(player->avatarMo, "avatarMo");
    Seconds(0.5f);  // initialised
    auto* animator = root->GetComponentInChildren<engine::Animator>(true);
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->avatar(), avatars[race - 1]) << race;
    engine::DestroyImmediate(root);
  }
}

TEST_F(PlayerTemplateTest, TheBagIsShownOnceThreeSecondsAfterTheStart) {
  auto* bag = engine::GameObject::Create("Bag")->AddComponent<BagStandIn>();
  ASSERT_TRUE(Make(1));
  Seconds(2.5f);
  EXPECT_EQ(bag->shows, 0);
  Seconds(1.0f);
  EXPECT_EQ(bag->shows, 1);
  Seconds(10.0f);
  EXPECT_EQ(bag->shows, 1) << "once, not every 3 s";
}

}  // namespace
}  // namespace worldtest
