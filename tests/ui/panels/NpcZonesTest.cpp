// NPC zones: each type opens its own panel of the host scene when the
// player's "WuqR" collider walks in (and leaving closes nothing), another
// collider only writes the first line, the guide text is built from the map
// and the quest, and the per-map switch turns the NPC groups on and off.
#include "PanelsTestSupport.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "gamedata/PlayerData.h"
#include "online/OnlineModule.h"
#include "ui/panels/QmChuansView.h"
#include "ui/panels/QmFightView.h"
#include "ui/panels/QmXmvDialogView.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmShopBaoView.h"
#include "ui/shops/ShopsModule.h"
#include "world/npc/QmNpcMgrView.h"
#include "world/npc/QmNpcView.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace panelstest {
namespace {

using qmgame::GlobalData;

class NpcZonesTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    engine::InstallPhysics();
    qmgame::InstallShops();
    qmgame::InstallOnline();
    GlobalData& g = GlobalData::GetInstance();
    g.GameDataInit();
    ASSERT_TRUE(g.CreaterPlayer(1, "人族", "甲"));
    for (const char* t : {"Prefabs/UI/XmvDialog", "Prefabs/UI/ShopBao", "Prefabs/UI/MishiShopBao",
                          "Prefabs/UI/ChuansPanel", "Prefabs/UI/FightPanel"})
      ASSERT_TRUE(Make(t)) << t;
    // The player stand-in: a kinematic body with its NPC-opening collider.
    player = engine::GameObject::Create("Player");
    player->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
    // A kinematic body is not moved by gravity or contacts, so it stays where SetPosition puts it,
    // yet it still sets off triggers.
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* wuqr = engine::GameObject::Create("WuqR");
    wuqr->SetTag("WuqR");
    wuqr->transform()->SetParent(player->transform(), false);
    auto* s = wuqr->AddComponent<engine::SphereCollider>();
    s->SetRadius(0.6f);
    s->SetIsTrigger(true);
    player->transform()->SetPosition({-50, 1, 0});
    Frames(2);
  }
  engine::GameObject* Zone(int type, engine::Vector3 at) {
    auto* go = engine::GameObject::Create("Npc" + std::to_string(type));
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->SetSize({2.5f, 3, 2.5f});
    c->SetIsTrigger(true);
    go->AddComponent<qmgame::QmNpcView>()->type = type;
    return go;
  }
  template <class T>
  static bool Open() {
    // The argument true includes inactive objects, so a closed panel is found as well and
    // isVisible decides. Without such a panel the answer is false.
    auto* w = engine::FindObjectOfType<T>(true);
    return w && w->isVisible();
  }
  // The order is that of the NPC types, so the panel of a type is at the index equal to that type.
  std::vector<bool> Opened() {
    return {Open<qmgame::QmXmvDialogView>(), Open<qmgame::QmShopBaoView>(), Open<qmgame::QmMishiShopBaoView>(),
            Open<qmgame::QmChuansView>(), Open<qmgame::QmFightView>()};
  }
  engine::GameObject* player = nullptr;
};

TEST_F(NpcZonesTest, EachTypeOpensItsPanelOnEntryAndLeavingClosesNothing) {
  for (int type = 0; type <= 5; ++type) {
    // Leaving a zone closes nothing, so the panel of the round before would still be open and
    // spoil the comparison.
    for (auto* w : engine::FindObjectsOfType<engine::Widget>(true)) w->Close();
    Frames(3);
    // The zones of earlier rounds stay in place. At 10 units apart and 2.5 wide they do not
    // overlap, so the player is in one at a time: type 3 stands at x = 30 and reaches from 28.75
    // to 31.25.
    Zone(type, {10.f * type, 1, 20});
    Frames(1);
    engine::LogCapture log;
    player->transform()->SetPosition({10.f * type, 1, 20});
    Frames(2);
    std::vector<bool> want(5, false);
    // Type 5 has no panel: its entry is logged like the others, but nothing may open.
    if (type < 5) want[type] = true;
    EXPECT_EQ(Opened(), want) << "type " << type;
    EXPECT_EQ(log.Contains("QmNpcView OnTriggerEnter WuqR"), true) << type;
    // Walking out also makes the next round a fresh entry.
    player->transform()->SetPosition({-50, 1, 0});
    Frames(3);
    EXPECT_EQ(Opened(), want) << "type " << type << " after leaving";
  }
}

// The zone is of type 4, which would open the fight panel for the player. The monster has a
// collider and a body too, so the trigger does fire; only its tag differs from "WuqR", and the
// handling must stop after the first log line.
TEST_F(NpcZonesTest, AnotherColliderOnlyWritesTheFirstLine) {
  Zone(4, {0, 1, 20});
  auto* monster = engine::GameObject::Create("Monster");
  monster->SetTag("Gw");
  monster->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  monster->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  // The monster starts outside the zone, so the later move is a true entry and falls within the
  // log capture.
  monster->transform()->SetPosition({-30, 1, 0});
  Frames(2);
  engine::LogCapture log;
  monster->transform()->SetPosition({0, 1, 20});
  Frames(2);
  EXPECT_TRUE(log.Contains("QmNpcView OnTriggerEnter Monster"));
  EXPECT_FALSE(log.Contains("npc kunlun"));
  EXPECT_FALSE(Open<qmgame::QmFightView>());
}

TEST_F(NpcZonesTest, TheGuideTextNamesTheMapAndTheQuest) {
  EXPECT_EQ(qmgame::QmXmvDialogView::GuideText("mapThxg", GlobalData::GetInstance().playerData->curTaskName),
            "地图说明\n天荒峡谷\n新手修士聚集地，掉落一些初级中级装备\n怪物在筑基期左右，有初级灵草\n\n任务指引\n"
            "提升等级，收集装备，培养灵兽 \n进入悬空之地战胜boss，有机率得到空间钥匙\n");
  // An unknown map or quest leaves its lines empty, but the two headings and the line breaks stay.
  EXPECT_EQ(qmgame::QmXmvDialogView::GuideText("noSuchMap", "noSuchTask"), "地图说明\n\n\n\n任务指引\n\n");
}

}  // namespace
}  // namespace panelstest

namespace panelstest {
namespace {

// The groups as a map scene places them, switched by the map's kind.
TEST_F(NpcZonesTest, TheGroupsFollowTheMapsKind) {
  struct Case {
    const char* map;
    // mishiPlaced is how the scene places the group, the three flags after it are what must be
    // active once the switch has run. The other two groups are always placed active.
    bool mishiPlaced;
    bool mishi, chuangSong, kunlun;
  } cases[] = {
      {"mapPjsd", true, false, true, true},      // a world map
      {"mapFbLssl", true, true, false, false},   // an instance keeps the secret market as placed
      {"mapKunlun", false, false, false, false},
      {"noSuchMap", true, true, true, true},     // unknown: left as placed
  };
  auto* loader = engine::GameObject::Create("Loader")->AddComponent<qmgame::BigMapStreamerMgr>();
  for (const auto& c : cases) {
    // The map's name is set before the manager is added, so it is known when the manager makes its
    // choice.
    loader->currentSceneName = c.map;
    auto* zones = engine::GameObject::Create("NpcZones");
    auto group = [&](const char* name, bool on) {
      auto* g = engine::GameObject::Create(name);
      g->transform()->SetParent(zones->transform(), false);
      g->SetActive(on);
      return g;
    };
    auto* mishi = group("Mishi", c.mishiPlaced);
    auto* chuangSong = group("ChuangSong", true);
    auto* kunlun = group("Kunlun", true);
    auto* mgr = zones->AddComponent<qmgame::QmNpcMgrView>();
    mgr->mishiObj = mishi;
    mgr->chuangSongObj = chuangSong;
    mgr->kunlunObj = kunlun;
    // The groups are assigned before this frame, in which the manager switches them.
    Frames(1);
    EXPECT_EQ(mishi->activeSelf(), c.mishi) << c.map;
    EXPECT_EQ(chuangSong->activeSelf(), c.chuangSong) << c.map;
    EXPECT_EQ(kunlun->activeSelf(), c.kunlun) << c.map;
    // The old groups are destroyed and a frame is run, so the next map starts without them.
    engine::Destroy(zones);
    Frames(1);
  }
}

}  // namespace
}  // namespace panelstest
