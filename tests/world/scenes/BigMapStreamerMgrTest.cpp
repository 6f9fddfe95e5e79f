/*
 * Drives the map loader frame by frame over small JSON scenes: a host with the loader, player,
 * tool bar and overlay, and maps loaded beside it. Entering the host starts the first map; a later
 * LoadSceneSingle starts a change, and the tests tick frames until the loader is no longer
 * changing and the global mapLoadSuccess is set. Probe components, registered by name so the JSON
 * can create them, report through a shared journal and a static frame count, both cleared before
 * each test. Some checks need extra frames after a load, because the old map is unloaded later
 * than the new one arrives.
 */
#include "world/scenes/BigMapStreamerMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "gamedata/PlayerData.h"
#include "engine/physics/Colliders.h"
#include "tests/world/scenes/SceneTestSupport.h"
#include "world/combat/DamageTarget.h"
#include "world/combat/QmBulletComponent.h"
#include "world/scenes/MapToolBar.h"
#include "world/scenes/QmLoadMapView.h"

namespace qmgame {
namespace {

// Filled by the tool bar probe in call order. Tests that care only about a change clear it after
// EnterHost, which has already added an entry for the first map.
std::vector<std::string> journal;

// Stands in for the button bar of the host scene; it notes where the player
// stands when it is called.
class ToolBarProbe : public engine::Behaviour, public MapToolBar {
 public:
  // Records the state at the moment of the call, so an entry "placed mapB" proves an order: the
  // player was moved and the current name set before the tool bar was shown.
  void SetShowTool() override {
    const engine::Vector3 p = engine::GameObject::FindWithTag("Player")->transform()->position();
    const bool placed = glm::length(p - engine::Vector3(1, 1, 1)) < 1e-4f;
    journal.push_back(std::string(placed ? "placed " : "not placed ") + BigMapStreamerMgr::GetInstance()->currentSceneName);
  }
};

// Counts its frames (a spawner of the old map would tick in them).
class FrameCounter : public engine::Behaviour {
 public:
  // Static, so the count outlives the component when its map is unloaded, and counters in two maps
  // add to the same number.
  static int frames;
  void Update() override { ++frames; }
};
int FrameCounter::frames = 0;

// A monster as the projectiles see it (tagged "Gw"): it counts the hits.
class HitCounter : public engine::Behaviour, public DamageTarget {
 public:
  // Damage only counts and takes no health, so the monster stays alive and a later hit would still
  // be seen.
  int hits = 0;
  void Damage(const QmGwInfo&, const QmSkillInfo&, engine::Ref<CreatureMinds>) override { ++hits; }
};

// Created in the active scene, which is the host, so unloading a map does not take the monster
// with it. The collider is what projectiles can touch.
HitCounter* Monster(const engine::Vector3& at) {
  auto* go = engine::GameObject::Create("Wolf");
  go->SetTag("Gw");
  go->transform()->SetPosition(at);
  go->AddComponent<engine::SphereCollider>();
  return go->AddComponent<HitCounter>();
}

// The player's projectile of `skill` at `at`, armed.
QmBulletComponent* Projectile(const std::string& skill, const engine::Vector3& at) {
  auto* go = engine::GameObject::Create(skill);
  go->transform()->SetPosition(at);
  // A trigger reports contact without pushing, so the projectile can overlap a monster instead of
  // bouncing off it.
  go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
  auto* bullet = go->AddComponent<QmBulletComponent>();
  QmGwInfo caster;
  caster.gwType = GwType::player;
  caster.attack = 1000;
  bullet->setQmGwInfo(caster, skill, nullptr);
  return bullet;
}

// A map: a floor around the origin (or far away) with a navigation mesh.
std::string MapScene(float floorX) {
  // The box is 1 high and centred at y -0.5, so its top lies at y 0. It is 30 wide: with floorX
  // 200 it spans x 185 to 215, far from the map around the origin, and a query at either place
  // tells whose mesh is current.
  return R"({"objects":[{"name":"Ground","position":[)" + std::to_string(floorX) +
         R"(,-0.5,0],"components":[{"type":"BoxCollider","size":[30,1,30]}]},
                {"name":"Spawners","components":[{"type":"FrameCounter"}]}],
             "navigation":{"walkable":["Ground"]}})";
}

class MapLoaderTest : public scenetest::SceneFixture {
 protected:
  void SetUp() override {
    // Must come first: it creates the asset folder that Write fills and resets GlobalData, which
    // would discard the character set up below.
    SceneFixture::SetUp();
    journal.clear();
    FrameCounter::frames = 0;
    engine::ComponentRegistry::Register<ToolBarProbe>("ToolBarProbe");
    engine::ComponentRegistry::Register<FrameCounter>("FrameCounter");
    // The player starts at (20,5,20) without gravity, so reaching (1,1,1) can't be an accident of
    // the start position or of falling. A fadeDuration of 0 lets tests expect the overlay to be
    // hidden as soon as a change ends.
    Write("scenes/Host.json", R"({"objects":[
        {"name":"BigMapStreamer","components":[{"type":"BigMapStreamerMgr"}]},
        {"name":"Player","tag":"Player","position":[20,5,20],"components":[{"type":"Rigidbody","useGravity":false},
            {"type":"CapsuleCollider","center":[0,1,0]},{"type":"PlayerControl"}]},
        {"name":"ToolBar","components":[{"type":"ToolBarProbe"}]},
        {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
          {"name":"LoadMapView","components":[{"type":"QmLoadMapView","visible":false,"fadeDuration":0,
              "bfbText":"Canvas/LoadMapView/Percent","barImage":"Canvas/LoadMapView/Bar"}],
           "children":[{"name":"Percent","components":[{"type":"Text"}]},
                       {"name":"Bar","components":[{"type":"Image","imageType":"Filled"}]}]}]}]})");
    Write("scenes/mapA.json", MapScene(0));
    Write("scenes/mapB.json", MapScene(200));
    auto p = std::make_shared<PlayerData>();
    p->curPlayerMapName = "mapA";
    GlobalData::GetInstance().playerData = p;
  }
  // Dereferences the instance, so it may be used only while a host scene with a loader is built.
  BigMapStreamerMgr& loader() { return *BigMapStreamerMgr::GetInstance(); }
  QmLoadMapView& overlay() { return *engine::FindObjectOfType<QmLoadMapView>(); }
  // Runs frames until the change under way has completed (at most 30).
  int UntilLoaded() {
    // Waits on two conditions, since a load counts as finished only when no change is running and
    // the success flag is set. The limit of 30 frames turns a load that never ends into a failed
    // expectation instead of a hang.
    int n = 0;
    while (n < 30 && (loader().changing() || !GlobalData::GetInstance().mapLoadSuccess)) {
      Frames(1);
      ++n;
    }
    return n;
  }
  // The single frame before waiting is needed: the scene is not built until then, and UntilLoaded
  // would dereference a loader that does not exist yet.
  void EnterHost() {
    engine::Engine::Get().scenes().LoadScene("Host");
    Frames(1);  // the host builds, the loader starts its first load
    UntilLoaded();
  }
};

// Does by hand what EnterHost does, so that the state between the start and the end of the first
// load can be checked.
TEST_F(MapLoaderTest, FirstLoadTakesTheCharactersMapAndPlacesThePlayer) {
  engine::Engine::Get().scenes().LoadScene("Host");
  Frames(1);
  ASSERT_NE(BigMapStreamerMgr::GetInstance(), nullptr);
  EXPECT_EQ(loader().currentSceneName, "mapA");  // set before the load begins
  EXPECT_TRUE(loader().changing());
  EXPECT_FALSE(GlobalData::GetInstance().mapLoadSuccess);
  EXPECT_TRUE(overlay().isVisible());
  UntilLoaded();
  EXPECT_EQ(loader().m_loaded, std::vector<std::string>{"mapA"});
  EXPECT_TRUE(GlobalData::GetInstance().mapLoadSuccess);
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_EQ(journal, (std::vector<std::string>{"placed mapA"}));
  auto* player = engine::GameObject::FindWithTag("Player");
  EXPECT_EQ(player->transform()->position(), engine::Vector3(1, 1, 1));
  // The loaded map is never the active scene: objects made in play go to the host.
  EXPECT_EQ(engine::Engine::Get().scenes().GetActiveScene()->name(), "Host");
}

// Samples progress right after the call and then after each frame, including the one in which the
// change ends, so the list holds both 0 and 1 at its ends.
TEST_F(MapLoaderTest, ChangeRunsTheOverlayFromZeroToAHundredPercent) {
  EnterHost();
  std::vector<float> seen;
  loader().LoadSceneSingle("mapB");
  seen.push_back(overlay().loadCount);
  EXPECT_TRUE(overlay().isVisible());
  for (int i = 0; i < 30 && loader().changing(); ++i) {
    Frames(1);
    seen.push_back(overlay().loadCount);
  }
  // With only two samples the rising check below would say nothing about the values in between.
  ASSERT_GE(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen.front(), 0.0f);
  EXPECT_FLOAT_EQ(seen.back(), 1.0f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_EQ(overlay().bfbText->text(), "100%");
  EXPECT_FLOAT_EQ(overlay().barImage->fillAmount(), 1.0f);
}

// The float nearest 0.9 is not exactly 0.9, so printing all its digits would show a tail instead
// of 90. The exact 0.125 must keep its half percent.
TEST_F(MapLoaderTest, PercentTextIsTheShortestFloatText) {
  EXPECT_EQ(QmLoadMapView::PercentText(0.0f), "0%");
  EXPECT_EQ(QmLoadMapView::PercentText(0.9f), "90%");
  EXPECT_EQ(QmLoadMapView::PercentText(0.125f), "12.5%");
  EXPECT_EQ(QmLoadMapView::PercentText(1.0f), "100%");
}

TEST_F(MapLoaderTest, ChangeSweepsMonstersAndHerbsMakesTheNewMeshCurrentAndUnloadsTheOldMap) {
  EnterHost();
  engine::NavMeshHit hit;
  // Proves that the old mesh answers at the origin first, so the refusal at the same point after
  // the change means something.
  EXPECT_TRUE(engine::NavMesh::SamplePosition({0, 0, 0}, &hit, 1));
  auto* monster = engine::GameObject::Create("Wolf");
  monster->SetTag("Gw");
  auto* herb = engine::GameObject::Create("Herb");
  herb->SetTag("Zw");
  auto* beast = engine::GameObject::Create("Beast");  // the deployed beast carries neither tag
  // These references turn false when their objects are destroyed, whereas the raw pointers would
  // dangle after the sweep.
  engine::Ref<engine::GameObject> m(monster), h(herb), b(beast);
  // Moves the player off the arrival point, so "placed" in the journal must come from this change
  // and not be left over from the first load.
  engine::GameObject::FindWithTag("Player")->transform()->SetPosition({9, 9, 9});
  journal.clear();
  loader().LoadSceneSingle("mapB");
  Frames(1);
  EXPECT_FALSE(m);
  EXPECT_FALSE(h);
  EXPECT_TRUE(b);
  UntilLoaded();
  Frames(2);  // the old map's unload runs in the next frame
  EXPECT_EQ(loader().m_loaded, std::vector<std::string>{"mapB"});
  EXPECT_EQ(engine::Engine::Get().scenes().GetSceneByName("mapA"), nullptr);
  EXPECT_TRUE(engine::NavMesh::SamplePosition({200, 0, 0}, &hit, 1));
  // The mesh of mapB begins far beyond the search distance of 1, so a hit here would have to come
  // from the old map.
  EXPECT_FALSE(engine::NavMesh::SamplePosition({0, 0, 0}, &hit, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"placed mapB"}));
}

TEST_F(MapLoaderTest, ChangeDestroysTheProjectilesInFlightBeforeTheyReachTheNewMap) {
  EnterHost();
  // An area skill pulsing (it lasts 5 s) and a bolt on its way, both cast
  // on the old map.
  auto* area = Projectile("烈焰阵", {200, 0, 0});
  area->SetRangeTarget({200, 0, 0});
  auto* bolt = Projectile("火球术", {200, 1, -6});
  bolt->SetTarget({200, 1, -6}, {200, 1, 6});
  engine::Ref<engine::GameObject> a(area->gameObject()), b(bolt->gameObject());
  // Six frames are 0.1 s: both projectiles are running, but the bolt should not yet have covered
  // its 12 units.
  Frames(6);
  // Both must still be alive here, or finding them gone after the change would prove nothing.
  ASSERT_TRUE(a && b);
  // The change starts before the wolf is made because it sweeps objects tagged "Gw". The wolf has
  // to survive, since its hit count is read at the end.
  loader().LoadSceneSingle("mapB");
  // The new map's monster stands where both would reach it, in range of the
  // pulses and on the bolt's line.
  HitCounter* wolf = Monster({200, 1, 0});
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  UntilLoaded();
  // 150 frames are 2.5 s, well within the 5 s the area skill lasts, so a projectile that had
  // survived would have had time to hit.
  Frames(150);
  EXPECT_EQ(wolf->hits, 0);
}

TEST_F(MapLoaderTest, OldMapStopsAtTheStartOfAChange) {
  EnterHost();
  Frames(3);
  // The counter must have been running before the change; otherwise an unchanged count afterwards
  // would pass even if nothing had been stopped.
  ASSERT_GT(FrameCounter::frames, 0);
  loader().LoadSceneSingle("mapB");
  // Taken after the call but before the next frame, so one more Update in the old map would raise
  // the count.
  const int atChange = FrameCounter::frames;
  Frames(1);
  // Only the new map's counter (which starts with its scene) may count now.
  auto* oldSpawners = engine::Engine::Get().scenes().GetSceneByName("mapA")->FindByPath("Spawners");
  // The old map is stopped first and unloaded later, so after one frame its objects can still be
  // found, though inactive.
  ASSERT_NE(oldSpawners, nullptr);
  EXPECT_FALSE(oldSpawners->activeInHierarchy());
  EXPECT_EQ(FrameCounter::frames, atChange);
}

TEST_F(MapLoaderTest, ASecondChangeWaitsForTheFirst) {
  EnterHost();
  engine::LogCapture log;
  journal.clear();
  loader().LoadSceneSingle("mapB");
  Frames(1);
  // Asked for in the middle of a change, so it is kept as the waiting scene and logged; starting
  // it now would put two loads in flight.
  loader().LoadSceneSingle("mapA");
  EXPECT_TRUE(log.Contains("bigmap change waits: mapA"));
  EXPECT_EQ(loader().currentSceneName, "mapB");  // the running change keeps its name
  EXPECT_EQ(loader().waitingScene(), "mapA");
  // UntilLoaded would not do here: changing() is true again as soon as the waiting change begins,
  // so it would run through both. This loop stops on the frame in which the first map reports.
  for (int i = 0; i < 30 && journal.size() < 1; ++i) Frames(1);
  // The first change completed, then the waiting one began at once.
  EXPECT_EQ(journal, (std::vector<std::string>{"placed mapB"}));
  EXPECT_TRUE(loader().changing());
  EXPECT_EQ(loader().currentSceneName, "mapA");
  UntilLoaded();
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"placed mapB", "placed mapA"}));
  EXPECT_EQ(loader().m_loaded, std::vector<std::string>{"mapA"});
  EXPECT_EQ(engine::Engine::Get().scenes().sceneCount(), 2);  // the host and mapA
}

// Loading the map that is already shown goes through a full change, with the extra frames giving
// the old copy time to be unloaded.
TEST_F(MapLoaderTest, ReloadingTheMapOnShowKeepsOneCopy) {
  EnterHost();
  loader().LoadSceneSingle("mapA");
  UntilLoaded();
  Frames(2);
  EXPECT_EQ(loader().m_loaded, std::vector<std::string>{"mapA"});
  // Counts by index, because a lookup by name returns one scene and would hide a second copy.
  int copies = 0;
  for (int i = 0; i < engine::Engine::Get().scenes().sceneCount(); ++i)
    copies += engine::Engine::Get().scenes().GetSceneAt(i)->name() == "mapA";
  EXPECT_EQ(copies, 1);
  // The copy that remains must be the live one, not the old one whose objects were switched off at
  // the start of the change.
  EXPECT_TRUE(engine::Engine::Get().scenes().GetSceneByName("mapA")->FindByPath("Spawners")->activeInHierarchy());
}

// Covers two kinds of failure: a name with no scene is refused at the call, while a file that
// exists but can't be parsed fails after the change was asked for. Both must end with mapA
// current.
TEST_F(MapLoaderTest, UnknownOrBrokenMapIsRefusedAndTheOldMapStays) {
  EnterHost();
  engine::LogCapture log;
  loader().LoadSceneSingle("mapNowhere");
  EXPECT_TRUE(log.Contains("bigmap no map scene named mapNowhere"));
  EXPECT_FALSE(loader().changing());
  Write("scenes/mapBroken.json", "{ not json");
  loader().LoadSceneSingle("mapBroken");
  // The broken file needs frames before its failure shows. By then the name, the success flag, the
  // overlay and the old map's objects must all be back as they were.
  UntilLoaded();
  Frames(1);
  EXPECT_TRUE(log.Contains("bigmap map scene failed to load: mapBroken"));
  EXPECT_EQ(loader().currentSceneName, "mapA");
  EXPECT_TRUE(GlobalData::GetInstance().mapLoadSuccess);
  EXPECT_FALSE(overlay().isVisible());
  EXPECT_TRUE(engine::Engine::Get().scenes().GetSceneByName("mapA")->FindByPath("Spawners")->activeInHierarchy());
}

// Expects the newcomer to give way and the first loader to stay the instance. The object called
// Other remains, because it might carry components of its own.
TEST_F(MapLoaderTest, SecondLoaderDestroysOnlyItsComponent) {
  EnterHost();
  auto* other = engine::GameObject::Create("Other");
  engine::Ref<BigMapStreamerMgr> second(other->AddComponent<BigMapStreamerMgr>());
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_NE(engine::GameObject::Find("Other"), nullptr);
  EXPECT_EQ(loader().gameObject()->name(), "BigMapStreamer");
}

TEST_F(MapLoaderTest, HostWithoutACurrentCharacterGoesBackToTheSlotScreen) {
  GlobalData::GetInstance().playerData = nullptr;
  Write("scenes/SelectPlayer.json", R"({"objects":[{"name":"Slots"}]})");
  engine::Engine::Get().scenes().LoadScene("Host");
  // Gives the host time to build, find no character and hand over to the slot screen. The host
  // goes away with its loader, which is why the instance is null below.
  Frames(3);
  EXPECT_NE(engine::Engine::Get().scenes().GetSceneByName("SelectPlayer"), nullptr);
  EXPECT_EQ(engine::Engine::Get().scenes().GetSceneByName("mapA"), nullptr);
  EXPECT_EQ(BigMapStreamerMgr::GetInstance(), nullptr);
  // With a character chosen there, the host is entered again and its map loads.
  auto p = std::make_shared<PlayerData>();
  p->curPlayerMapName = "mapA";
  // Set before the host is entered, since the loader takes the name of its first map from the
  // current character.
  GlobalData::GetInstance().playerData = p;
  EnterHost();
  EXPECT_EQ(loader().m_loaded, std::vector<std::string>{"mapA"});
  EXPECT_TRUE(GlobalData::GetInstance().mapLoadSuccess);
}

TEST_F(MapLoaderTest, LoadingScreenLoadsTheNextSceneWithItsProgressAndRefusesAnUnknownOne) {
  Write("scenes/Loading.json", R"({"objects":[{"name":"Loader","components":[{"type":"LoadMap",
      "bfbText":"Canvas/Percent","barImage":"Canvas/Bar"}]},
      {"name":"Canvas","components":[{"type":"Canvas"}],"children":[
        {"name":"Percent","components":[{"type":"Text"}]},{"name":"Bar","components":[{"type":"Image","imageType":"Filled"}]}]}]})");
  // Set before the loading screen opens, because that screen reads the name of its target from
  // here.
  GlobalData::GetInstance().nextMapName = "mapB";
  engine::Engine::Get().scenes().LoadScene("Loading");
  // Two frames stop in the middle of the load. After three more the Loading scene is gone, and its
  // percent text with it.
  Frames(2);
  const auto* percent = engine::Engine::Get().scenes().GetSceneByName("Loading")->FindByPath("Canvas/Percent");
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->GetComponent<engine::Text>()->text(), "45%");  // the file read, the scene not yet built
  Frames(3);
  EXPECT_EQ(engine::Engine::Get().scenes().GetActiveScene()->name(), "mapB");
  EXPECT_EQ(engine::Engine::Get().scenes().GetSceneByName("Loading"), nullptr);

  // Capture begins after the successful load, so the message can only come from the unknown name.
  engine::LogCapture log;
  GlobalData::GetInstance().nextMapName = "mapNowhere";
  engine::Engine::Get().scenes().LoadScene("Loading");
  Frames(3);
  EXPECT_TRUE(log.Contains("LoadMap: no scene to load named 'mapNowhere'"));
  // With nothing to load, the loading screen itself must stay the active scene.
  EXPECT_EQ(engine::Engine::Get().scenes().GetActiveScene()->name(), "Loading");
}

}  // namespace
}  // namespace qmgame
