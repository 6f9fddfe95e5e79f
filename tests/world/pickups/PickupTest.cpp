// The world pick-ups in play: a herb from the spawner's template lands on the
// ground, is touched by the player and pays once (also when the player and
// the beast touch it in one frame), saves and goes; a full equipment bag
// leaves a piece lying; the placed pick-ups spin and take their things.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/physics/Collision.h"
#include "tests/world/WorldTestSupport.h"
#include "world/pickups/QmItemDiaoLuo.h"
#include "world/pickups/QmItemWuping.h"
#include "world/pickups/QmItemZb.h"
#include "world/rules/BagGrants.h"

namespace worldtest {
namespace {

using qmgame::QmDiaoType;
using qmgame::QmItemWuping;

// Each case grants or refuses things on the live character in GlobalData and then reads three
// witnesses: the character's bag arrays, the toasts kept by `outlet`, and, through Saved(), the
// character as loaded back from disk. Touches come either from the physics of a falling herb or
// from handlers called directly with a hand-made collision or the player's collider. SetUp leaves
// one stack of 3 herbs in the bag, which the counts in the cases build on.
class PickupTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The base SetUp installs a null outlet, so ours has to go in after it, or no toast would be
    // recorded.
    outlet = std::make_shared<OutletStandIn>();
    qmgame::MessageOutlet::Install(outlet);
    MakeCharacter();
    engine::RandomSource rng(2);
    // Needs MakeCharacter() first, since pd() is the character made there. The 3 herbs let a case
    // tell stacking from a new entry: 7 more must give one entry of 10.
    pd()->AddWpToArray(qmgame::rules::grantOfRow(QmDiaoType::wp, "千金藤", 3, rng).wp);
  }
  std::shared_ptr<qmgame::PlayerData> pd() { return game().playerData; }

  // A pick-up object of our own at `at` holding count of `name`.
  QmItemWuping* Pickup(QmDiaoType kind, const std::string& name, int32_t count, Vector3 at = {5, 0, 5}) {
    auto* go = engine::GameObject::Create("Pickup");
    go->SetTag("Zw");
    // The default place is well away from the player at {1, 1, 1}, so the touches a case makes by
    // hand are the ones that count.
    go->transform()->SetPosition(at);
    auto* p = go->AddComponent<QmItemWuping>();
    p->SetItemObject(kind, name, count);
    return p;
  }
  // Fills in just the toucher's object and transform, enough to call OnCollisionEnter without a
  // physics step.
  static engine::Collision TouchBy(engine::GameObject* go) {
    engine::Collision c;
    c.gameObject = go;
    c.transform = go->transform();
    return c;
  }
  // The character as the save file holds it.
  std::shared_ptr<qmgame::PlayerData> Saved() {
    // Holds the live character across the reset, which replaces the game state. What
    // GameDataInit() then puts in playerData1 comes from the case's own data directory, and is
    // null when nothing was saved.
    auto keep = game().playerData;
    qmgame::GlobalData::ResetForTests();
    game().GameDataInit();
    auto saved = game().playerData1;
    // Puts the same live object back, so a case can go on changing pd() after looking at the save.
    game().playerData1 = game().playerData = keep;
    game().currentPlayerData = game().playerDataTag1;
    return saved;
  }

  std::shared_ptr<OutletStandIn> outlet;
};

TEST_F(PickupTest, AHerbOfTheSpawnersTemplateFallsIsTouchedByThePlayerAndPaysOnce) {
  auto* player = MakePlayer();
  auto tpl = engine::Resources::LoadTemplate("World/HerbPickup");
  ASSERT_TRUE(tpl);
  // The floor the player stands on, and the herb dropped right onto the player.
  auto* floor = engine::GameObject::Create("Floor");
  floor->SetTag("Map");
  // A box 1 high centred at -0.5 has its top at y = 0.
  floor->transform()->SetPosition({1, -0.5f, 1});
  floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  engine::GameObject* herb = engine::Instantiate(*tpl, {1, 4, 1}, engine::math::Identity());
  auto* pickup = herb->GetComponent<QmItemWuping>();
  ASSERT_TRUE(pickup);
  pickup->SetItemObject(QmDiaoType::wp, "千金藤", 7);
  EXPECT_EQ(herb->transform()->childCount(), 1) << "the record's model shows under the pick-up";
  // The Ref turns false once the object is destroyed, whereas the raw `herb` pointer would dangle.
  engine::Ref<engine::GameObject> alive = herb;
  // At most 100 frames of 0.02 s, so the herb has 2 s to fall and be taken.
  for (int i = 0; i < 100 && alive; ++i) Frames(1);
  EXPECT_FALSE(alive) << "taken and gone";
  EXPECT_TRUE(player->animator->GetBool(qmgame::PlayerControl::kIsGet)) << "the pick-up motion";
  // Runs on after the herb has gone, so a late second payment would show as 17 instead of 3 + 7 =
  // 10.
  Seconds(2);
  ASSERT_EQ(pd()->wupingArray.size(), 1u);
  EXPECT_EQ(pd()->wupingArray[0]->count, 10);
  EXPECT_EQ(outlet->tips, std::vector<std::string>{"获得千金藤 x7"});
  auto saved = Saved();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->wupingArray.size(), 1u);
  EXPECT_EQ(saved->wupingArray[0]->count, 10);
}

TEST_F(PickupTest, ThePlayerAndTheBeastTouchingInOneFrameTakeItOnce) {
  MakePlayer();
  auto* beast = engine::GameObject::Create("Beast");
  beast->SetTag("Player");  // the deployed beast carries the player's tag
  auto* stranger = engine::GameObject::Create("Stranger");
  stranger->SetTag("Gw");
  auto* p = Pickup(QmDiaoType::wp, "千金藤", 7);
  Frames(1);
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>()->gameObject();
  p->OnCollisionEnter(TouchBy(stranger));
  EXPECT_EQ(pd()->wupingArray[0]->count, 3) << "only what is tagged Player takes";
  // No frame runs between these three touches, so the pick-up itself must remember that it was
  // taken; paying each time would give 24.
  p->OnCollisionEnter(TouchBy(player));
  p->OnCollisionEnter(TouchBy(beast));
  p->OnCollisionEnter(TouchBy(player));
  EXPECT_EQ(pd()->wupingArray[0]->count, 10);
  EXPECT_EQ(outlet->tips, std::vector<std::string>{"获得千金藤 x7"});
}

TEST_F(PickupTest, AFullEquipmentBagLeavesThePieceLyingUntilThereIsRoom) {
  MakePlayer();
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>()->gameObject();
  // Sixty blank pieces fill the bag.
  for (int i = 0; i < 60; ++i) pd()->zhuangBeiArray.push_back(std::make_shared<qmgame::QmZbInfo>());
  auto* p = Pickup(QmDiaoType::zb, "新手甲", 1);
  engine::Ref<engine::GameObject> go = p->gameObject();
  Frames(1);
  p->OnCollisionEnter(TouchBy(player));
  Frames(1);
  EXPECT_TRUE(go) << "it stays";
  EXPECT_EQ(pd()->zhuangBeiArray.size(), 60u);
  EXPECT_EQ(outlet->tips, std::vector<std::string>{"装备背包已满"});
  auto saved = Saved();
  EXPECT_FALSE(saved) << "nothing saved";

  pd()->zhuangBeiArray.pop_back();  // 59: room for one
  // The same object is touched again: the refused touch must not have marked it as taken.
  p->OnCollisionEnter(TouchBy(player));
  Frames(1);
  EXPECT_FALSE(go);
  ASSERT_EQ(pd()->zhuangBeiArray.size(), 60u);
  EXPECT_EQ(pd()->zhuangBeiArray.back()->name, "新手甲");
  EXPECT_EQ(outlet->tips.back(), "获得新手甲");
}

TEST_F(PickupTest, AKnownSkillIsUsedUpWithItsToastAndAnEmptyPickUpGrantsNothing) {
  MakePlayer();
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>()->gameObject();
  pd()->AddSkillToArray(qmgame::QmSkillInfoArray::GetInstance().getSkillInfo("火球术")->id);
  auto* known = Pickup(QmDiaoType::skill, "火球术", 1);
  auto* empty = Pickup(QmDiaoType::wp, "无此草", 4);
  engine::Ref<engine::GameObject> a = known->gameObject(), b = empty->gameObject();
  Frames(1);
  known->OnCollisionEnter(TouchBy(player));
  empty->OnCollisionEnter(TouchBy(player));
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(pd()->skillArray.size(), 1u);
  // The one entry is the herb stack from SetUp; the empty pick-up added neither an entry nor a
  // toast.
  EXPECT_EQ(pd()->wupingArray.size(), 1u);
  EXPECT_EQ(outlet->tips, std::vector<std::string>{"已有技能"});
}

TEST_F(PickupTest, PlacedPickUpsSpinAndTakeTheirThingOnce) {
  MakePlayer();
  auto* player = engine::FindObjectOfType<qmgame::PlayerControl>()->gameObject();
  auto* trigger = player->GetComponent<engine::Collider>();
  pd()->AddSkillToArray(qmgame::QmSkillInfoArray::GetInstance().getSkillInfo("火球术")->id);

  auto* d = engine::GameObject::Create("DiaoLuo")->AddComponent<qmgame::QmItemDiaoLuo>();
  d->SetItemObject(QmDiaoType::yp, "地黄丸", 2);
  auto* z = engine::GameObject::Create("Zb")->AddComponent<qmgame::QmItemZb>();
  z->SetZbItemObject("新手剑");
  auto* j = engine::GameObject::Create("Jn")->AddComponent<qmgame::QmItemJn>();
  j->SetJnItemObject("火球术");
  auto* j2 = engine::GameObject::Create("Jn2")->AddComponent<qmgame::QmItemJn>();
  j2->SetJnItemObject("天雷阵");
  // 25 frames x 0.02 s = 0.5 s, hence the 50 degrees expected below.
  Frames(25, 0.02f);  // half a second at 100 degrees a second
  for (engine::Behaviour* b : std::initializer_list<engine::Behaviour*>{d, z, j})
    EXPECT_NEAR(b->transform()->eulerAngles().y, 50, 0.5) << b->gameObject()->name();

  // The second round follows without a frame between, so a repeated grant would show as 4 pills or
  // a second sword.
  for (int twice = 0; twice < 2; ++twice) {
    d->OnTriggerEnter(trigger);
    z->OnTriggerEnter(trigger);
    j->OnTriggerEnter(trigger);
    j2->OnTriggerEnter(trigger);
  }
  ASSERT_EQ(pd()->yaopingArray.size(), 1u);
  EXPECT_EQ(pd()->yaopingArray[0]->count, 2);
  ASSERT_EQ(pd()->zhuangBeiArray.size(), 1u);
  EXPECT_EQ(pd()->zhuangBeiArray[0]->name, "新手剑");
  ASSERT_EQ(pd()->skillArray.size(), 2u) << "a known skill is not learnt twice";
  EXPECT_EQ(pd()->skillArray[1]->name, "天雷阵");
  // Neither skill pick-up shows a toast here, whether the skill was new or already known.
  EXPECT_EQ(outlet->tips, (std::vector<std::string>{"获得地黄丸 x2", "获得新手剑"}));
}

}  // namespace
}  // namespace worldtest
