// The spawners of a map scene, over a host scene with the map loader: counts,
// ranges, intervals and stops of each kind, with a stand-in creature
// controller on the creature templates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "gamedata/PlayerData.h"
#include "gamedata/QmFightAllInfo.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "tests/world/scenes/SceneTestSupport.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/spawn/HerbPickup.h"
#include "world/spawn/QmFightGwCreator.h"
#include "world/spawn/QmGwOneHuanCreator.h"
#include "world/spawn/SpawnedCreature.h"

namespace qmgame {
namespace {

using engine::Vector3;

// Keeps the record it is handed, as the creature controller does.
class StandInCreature : public engine::Behaviour, public SpawnedCreature {
 public:
  // Holds the very record it was given, not a copy, so tests can compare addresses to tell a
  // shared record from an owned one.
  std::shared_ptr<const QmGwInfo> record;
  void TakeMonsterRecord(std::shared_ptr<const QmGwInfo> r) override { record = std::move(r); }
  // Gives null until a record has been handed over.
  const QmGwInfo* SpawnRecord() const override { return record.get(); }
};

class StandInPickup : public engine::Behaviour, public HerbPickup {
 public:
  std::string item;
  int count = 0;
  void SetItemObject(QmDiaoType type, const std::string& name, int32_t n) override {
    // Herb spawners are expected to hand over ordinary items; another type would fail here, inside
    // the spawner's own call.
    EXPECT_EQ(type, QmDiaoType::wp);
    item = name;
    count = n;
  }
};

class SpawnersTest : public scenetest::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    engine::ComponentRegistry::Register<StandInCreature>("StandInCreature");
    engine::ComponentRegistry::Register<StandInPickup>("StandInPickup");
    // Writes a minimal template for these creatures only. One that isn't in the list has no prefab
    // in the test's asset folder, which the last test relies on.
    for (const char* path : {"xkl-ft", "xkl-fh", "qm-zhumo", "qm-zhurling", "SpiderRed", "qm-djsz"})
      Write(std::string("Resources/GW/Prefab/") + path + ".json",
            R"({"name":"Creature","components":[{"type":"StandInCreature"}]})");
    Write("scenes/Host.json", R"({"objects":[{"name":"BigMapStreamer","components":[{"type":"BigMapStreamerMgr"}]}]})");
    auto p = std::make_shared<PlayerData>();
    p->playerInfo = std::make_shared<QmGwInfo>();
    // The tribulation tests derive the envoy's level from this 20.
    p->playerInfo->level = 20;
    GlobalData::GetInstance().playerData = p;
    // A fixed seed makes the random positions and counts the same from run to run.
    engine::Random::InitState(7);
  }
  // A map named `scene` (a row of the map table) holding `spawners`, entered
  // from the host; returns once it has arrived.
  void Enter(const std::string& scene, const std::string& spawners) {
    // The spawners become children of an object called Spawners, which is why their marker and
    // pickup paths begin with that name. The floor is wide enough for the ranges used here.
    Write("scenes/" + scene + ".json",
          R"({"objects":[{"name":"Ground","position":[0,-0.5,0],"components":[{"type":"BoxCollider","size":[300,1,300]}]},
                         {"name":"Spawners","children":[)" + spawners + "]}]}");
    // The loader reads the map name when the host starts, so it must be set before the host is
    // loaded.
    GlobalData::GetInstance().playerData->curPlayerMapName = scene;
    engine::Engine::Get().scenes().LoadScene("Host");
    for (int i = 0; i < 10 && !GlobalData::GetInstance().mapLoadSuccess; ++i) Frames(1);
    ASSERT_TRUE(GlobalData::GetInstance().mapLoadSuccess);
  }
  static std::vector<engine::GameObject*> Monsters() { return engine::GameObject::FindGameObjectsWithTag("Gw"); }
  static const QmGwInfo& RecordOf(engine::GameObject* go) { return *go->GetComponent<StandInCreature>()->record; }
  // Seconds of 1/60 s frames.
  static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
};

// Builds one spawner as JSON with its timer and marker. The fields are plain "name":value pairs
// without a comma at either end; when they are empty no comma is added, so the text stays valid
// JSON.
std::string Spawner(const std::string& type, const std::string& fields, Vector3 at = {0, 0, 0}) {
  return R"({"name":"S","position":[)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(],"components":[{"type":"TimerManager"},{"type":")" + type + "\"" +
         (fields.empty() ? "" : "," + fields) + R"(,"cubeFlag":"Spawners/S/Flag"}],"children":[{"name":"Flag"}]})";
}

TEST_F(SpawnersTest, PopulationSpawnerTopsUpToItsCountWithinItsRangeAndHidesItsMarker) {
  Enter("mapThxg", Spawner("QmGwCreator", R"("gwName":"小骷髅","gwCount":3,"gwLevel":12,"gwBoss":2,"gwGenRange":10)",
                           {5, 0, 5}));
  // The marker is already hidden on arrival, before the first tick has made anything.
  EXPECT_FALSE(engine::Engine::Get().scenes().GetSceneByName("mapThxg")->FindByPath("Spawners/S/Flag")->activeSelf());
  // 2.9 s are 174 frames. The 12 frames that follow carry the time past the 3 s tick at frame 180,
  // so the first monster must appear between the two checks.
  Seconds(2.9f);
  EXPECT_EQ(Monsters().size(), 0u);  // the first tick comes after 3 s
  Seconds(0.2f);
  EXPECT_EQ(Monsters().size(), 1u);
  // These 9 s contain three ticks, at 6, 9 and 12 s. Two of them fill the count up to 3; the third
  // finds it full and must add nothing.
  Seconds(9);
  ASSERT_EQ(Monsters().size(), 3u);  // one a tick up to the count, then no more
  for (engine::GameObject* m : Monsters()) {
    const Vector3 p = m->transform()->position();
    // The range applies to each axis separately, so with the spawner at x 5 and a range of 10, x
    // may lie from -5 to 15.
    EXPECT_LE(std::fabs(p.x - 5), 10.0f);
    EXPECT_LE(std::fabs(p.z - 5), 10.0f);
    EXPECT_EQ(m->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(RecordOf(m).name, "小骷髅");
    EXPECT_EQ(RecordOf(m).level, 12);
    EXPECT_EQ(RecordOf(m).gwBoss, 2);
    EXPECT_FALSE(RecordOf(m).uid.empty());  // a fresh identity per monster
    EXPECT_EQ(m->scene()->name(), "Host");  // made in the host, not the map
  }
  EXPECT_NE(RecordOf(Monsters()[0]).uid, RecordOf(Monsters()[1]).uid);
  // One wanders off beyond the check range: it is replaced at the next tick.
  Monsters()[0]->transform()->SetPosition({200, 0, 200});
  // The next tick counts two monsters in range and makes one. The wanderer still exists, hence
  // four in all.
  Seconds(3);
  EXPECT_EQ(Monsters().size(), 4u);
}

TEST_F(SpawnersTest, PopulationSpawnersOfOneNameShareTheCountAndTheDefaultCountMakesNone) {
  // The two skeleton spawners stand 10 apart and each wants 2. Each counts the other's monsters as
  // well, so together they stop at 2, not 4.
  Enter("mapThxg", Spawner("QmGwCreator", R"("gwName":"小骷髅","gwCount":2,"gwGenRange":5)") + "," +
                       Spawner("QmGwCreator", R"("gwName":"小骷髅","gwCount":2,"gwGenRange":5)", {10, 0, 0}) + "," +
                       Spawner("QmGwCreator", R"("gwName":"红骷髅")", {-10, 0, 0}));
  // Ten ticks at the 3 s interval, ample time for a spawner that counted only its own monsters to
  // go past the limit.
  Seconds(30);
  int skeletons = 0, red = 0;
  for (engine::GameObject* m : Monsters()) (RecordOf(m).name == "小骷髅" ? skeletons : red)++;
  EXPECT_EQ(skeletons, 2);
  EXPECT_EQ(red, 0);  // gwCount 0
}

TEST_F(SpawnersTest, OneShotSpawnerMakesItsCountOnePerTickOrForEverWithZero) {
  // The first spawner leaves its interval at the default; the second sets 2 s and a count of 0,
  // which here means no limit, unlike a count of 0 on the population spawner.
  Enter("mapThxg", Spawner("QmGwOneTimeCreator", R"("gwName":"小骷髅","gwCount":3,"gwGenRange":4,"gwLevel":7)") +
                       "," + Spawner("QmGwOneTimeCreator", R"("gwName":"红骷髅","gwCount":0,"genTimeSec":2)"));
  // Just past 1 s: the first spawner has ticked once and the second not yet. The extra 0.05 s
  // keeps the check off the exact frame of the tick.
  Seconds(1.05f);
  int first = 0;
  for (engine::GameObject* m : Monsters()) first += RecordOf(m).name == "小骷髅";
  EXPECT_EQ(first, 1);
  Seconds(19);
  int skeletons = 0, red = 0;
  for (engine::GameObject* m : Monsters()) {
    if (RecordOf(m).name == "小骷髅") {
      ++skeletons;
      EXPECT_EQ(RecordOf(m).level, 7);  // not the tribulation ground
    } else {
      ++red;
    }
  }
  EXPECT_EQ(skeletons, 3);
  // After 20.05 s, ticks every 2 s make ten; asking for at least nine leaves room for one tick
  // more or less at the edge.
  EXPECT_GE(red, 9);  // one every 2 s without end
}

TEST_F(SpawnersTest, OnTheTribulationGroundTheEnvoyHasThePlayersLevelLessTwoAtLeastOne) {
  // The gwLevel of 99 is there to be ignored: on this map the level comes from the player, 20 - 2
  // = 18.
  Enter("mapDujie", Spawner("QmGwOneTimeCreator", R"("gwName":"渡劫使者","gwCount":1,"gwLevel":99,"gwGenRange":3)"));
  Seconds(3);
  ASSERT_EQ(Monsters().size(), 1u);
  EXPECT_EQ(RecordOf(Monsters()[0]).level, 18);

  // Level 2 would give 0 and level 1 would give -1; both must be raised to 1. The level is read at
  // each call, so changing the player's record is enough.
  GlobalData::GetInstance().playerData->playerInfo->level = 2;
  EXPECT_EQ(MonsterSpawner::TribulationLevel(), 1);
  GlobalData::GetInstance().playerData->playerInfo->level = 1;
  EXPECT_EQ(MonsterSpawner::TribulationLevel(), 1);
}

// A one-shot spawner's monsters read one record while its level holds; a
// new level gives the next ones a record of their own and leaves the earlier
// monsters as they were. A population spawner's monsters each own theirs.
TEST_F(SpawnersTest, OneShotMonstersShareTheirSpawnersRecordPerLevelAndPopulationMonstersOwnTheirs) {
  // A count of 4 leaves two envoys to be made after the player's level changes halfway through.
  Enter("mapDujie", Spawner("QmGwOneTimeCreator", R"("gwName":"渡劫使者","gwCount":4,"gwLevel":99,"gwGenRange":3)") +
                        "," + Spawner("QmGwCreator", R"("gwName":"小骷髅","gwCount":2,"gwGenRange":3,"genTimeSec":1)", {20, 0, 0}));
  // Two ticks at the default 1 s interval, so two envoys exist, both made while the player's level
  // was 20.
  Seconds(2.05f);
  std::vector<const QmGwInfo*> envoys, skeletons;
  // Collects again from the scene on each call, because more monsters exist later. It keeps
  // addresses rather than copies, since the test is about which record is shared.
  auto sort = [&] {
    envoys.clear();
    skeletons.clear();
    for (engine::GameObject* m : Monsters()) (RecordOf(m).name == "渡劫使者" ? envoys : skeletons).push_back(&RecordOf(m));
  };
  sort();
  ASSERT_EQ(envoys.size(), 2u);
  // Compares addresses: the two envoys read one and the same record.
  EXPECT_EQ(envoys[0], envoys[1]);
  EXPECT_EQ(envoys[0]->level, 18);
  EXPECT_EQ(envoys[0]->gwBoss, 1);
  // The row is fetched to show that the spawner wrote its level into a copy. Had it written into
  // the table, everyone who reads this row later would see 18.
  const auto row = QmGwInfoArray::GetInstance().getGwInfo("渡劫使者");
  EXPECT_NE(envoys[0], row.get()) << "the spawner's level is its record's, never the table's";
  EXPECT_NE(row->level, 18);

  // The next two envoys get 10 - 2 = 8. Had the spawner edited its shared record instead of
  // replacing it, all four would now read 8, so two left at 18 prove the replacement.
  GlobalData::GetInstance().playerData->playerInfo->level = 10;
  Seconds(2);
  sort();
  ASSERT_EQ(envoys.size(), 4u);
  int at18 = 0, at8 = 0;
  for (const QmGwInfo* e : envoys) (e->level == 18 ? at18 : at8) += 1;
  EXPECT_EQ(at18, 2);
  EXPECT_EQ(at8, 2);
  // The population spawner fills each creature's own record, so even two skeletons alike in values
  // must have different addresses.
  ASSERT_GE(skeletons.size(), 2u);
  EXPECT_NE(skeletons[0], skeletons[1]);
}

TEST_F(SpawnersTest, PushedOutSpawnerMovesThePointAwayFromTheWorldOrigin) {
  // x and z each move 50 farther from zero on their own side, and y stays: -20 becomes -70 while
  // 30 becomes 80.
  const std::pair<Vector3, Vector3> cases[] = {
      {{-20, 2, 30}, {-70, 2, 80}},
      {{0, 2, 0}, {50, 2, 0}},  // x 0 becomes m, z 0 stays
      {{30, 2, -5}, {80, 2, -55}},
  };
  for (auto [in, out] : cases) EXPECT_EQ(QmGwOneHuanCreator::PushOut(in, 50), out);
  // A point drawn between 30 and 50 and pushed out by 10 lies between 40 and 60, which are the
  // limits checked for x.
  Enter("mapThxg", Spawner("QmGwOneHuanCreator", R"("gwName":"小骷髅","gwMinGenRange":10)", {40, 0, 40}));
  Seconds(5);
  ASSERT_EQ(Monsters().size(), 1u);  // gwCount 1 by default
  const Vector3 p = Monsters()[0]->transform()->position();
  EXPECT_GE(p.x, 40.0f);
  EXPECT_LE(p.x, 60.0f);
  EXPECT_GE(p.z, 40.0f);
}

TEST_F(SpawnersTest, HerbSpawnerCopiesItsPickupWithOneToNineOfTheItem) {
  // The pickup starts inactive, so the pattern itself is neither shown nor found as a herb. Each
  // copy therefore has to be switched on, which is checked below.
  const std::string pickup =
      R"({"name":"Pickup","active":false,"components":[{"type":"StandInPickup"}]})";
  // All three spawners copy the one pickup under S through its full path. They differ in their
  // count: 4, 0, and left out.
  Enter("mapThxg",
        R"({"name":"S","components":[{"type":"TimerManager"},{"type":"QmZwCreator","zwName":"聚灵草","zwCount":4,
             "zwGenRange":6,"wpObj":"Spawners/S/Pickup"}],"children":[)" + pickup + R"(]},
           {"name":"None","components":[{"type":"TimerManager"},{"type":"QmZwCreator","zwName":"千金藤","zwCount":0,
             "wpObj":"Spawners/S/Pickup"}]},
           {"name":"Default","components":[{"type":"TimerManager"},{"type":"QmZwCreator","zwName":"蚀心草",
             "wpObj":"Spawners/S/Pickup"}]})");
  // 0.45 s are 27 frames and the 0.1 s after it adds 6, so the first tick must come between the
  // 27th and the 33rd frame.
  Seconds(0.45f);
  EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Zw").empty());
  Seconds(0.1f);
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Zw").size(), 2u);  // one of each counted spawner
  // Long enough for more ticks than either count needs, so a spawner that did not stop would show
  // too many herbs.
  Seconds(5);
  int herbs = 0, others = 0;
  for (engine::GameObject* h : engine::GameObject::FindGameObjectsWithTag("Zw")) {
    auto* p = h->GetComponent<StandInPickup>();
    EXPECT_GE(p->count, 1);
    EXPECT_LE(p->count, 9);
    EXPECT_TRUE(h->activeSelf());
    EXPECT_EQ(h->scene()->name(), "Host");
    (p->item == "聚灵草" ? herbs : others)++;
    if (p->item == "聚灵草") {
      EXPECT_LE(std::fabs(h->transform()->position().x), 6.0f);
    }
  }
  EXPECT_EQ(herbs, 4);
  EXPECT_EQ(others, 1);  // the defaults make one; zwCount 0 makes none
}

TEST_F(SpawnersTest, ArenaSpawnerFightsAComputerPositionAsTheDefaultFighterWithoutABeast) {
  auto entry = std::make_shared<QmFightAllInfo>();
  entry->playerName = "电脑";
  // Set before the map is entered, since the spawner reads the opponent when it starts. The entry
  // carries no snapshots of fighter or beast, which leads to the default fighter alone.
  GlobalData::GetInstance().curPlayerFightInfo = entry;
  Enter("mapKunlun", R"({"name":"S","components":[{"type":"QmFightGwCreator","cubeFlag":"Spawners/S/Flag"}],
                         "children":[{"name":"Flag"}]})");
  // This spawner has no timer and makes its fighters on arrival, so two frames are enough.
  Frames(2);
  ASSERT_EQ(Monsters().size(), 1u);
  const QmGwInfo& r = RecordOf(Monsters()[0]);
  EXPECT_EQ(r.name, "玩家电脑");
  EXPECT_EQ(r.gwType, GwType::gw);
  EXPECT_EQ(r.hp, 100000);
  EXPECT_EQ(r.attack, 50000);
  EXPECT_EQ(r.defend, 20000);
  EXPECT_EQ(r.bLevel, 4);
  EXPECT_EQ(r.skillArray, std::vector<std::string>{"火球术"});
  // The fighter may be 5 off along both x and z, so the farthest corner is 5 times the root of 2,
  // about 7.07, away; the small addition absorbs float rounding.
  EXPECT_LE(glm::length(Monsters()[0]->transform()->position() - Vector3(0, 2, 0)), 5 * std::sqrt(2.0f) + 1e-3f);
}

TEST_F(SpawnersTest, ArenaSpawnerBuildsTheHolderAndItsBeastFromTheirSnapshots) {
  auto entry = std::make_shared<QmFightAllInfo>();
  entry->playerName = "青云子";
  entry->playerGwInfo = std::make_shared<QmFightGwInfo>();
  // The two snapshots name different creatures and carry different hp, so a mix-up of holder and
  // beast would show.
  entry->playerGwInfo->xiuGwName = "灵族";
  entry->playerGwInfo->hp = 8000;
  entry->playerGwInfo->skillArray = {"火球术", "灵气波"};
  entry->lsGwInfo = std::make_shared<QmFightGwInfo>();
  entry->lsGwInfo->xiuGwName = "红蜘蛛";
  entry->lsGwInfo->hp = 3000;
  GlobalData::GetInstance().curPlayerFightInfo = entry;
  Enter("mapKunlun", R"({"name":"S","components":[{"type":"QmFightGwCreator"}]})");
  Frames(2);
  ASSERT_EQ(Monsters().size(), 2u);
  // The holder is made first and the beast second; the indices rely on that order. The holder's
  // name is built from playerName, the beast's from the creature in its snapshot.
  EXPECT_EQ(RecordOf(Monsters()[0]).name, "玩家青云子");
  EXPECT_EQ(RecordOf(Monsters()[0]).hp, 8000);
  EXPECT_EQ(RecordOf(Monsters()[0]).skillArray, (std::vector<std::string>{"火球术", "灵气波"}));
  EXPECT_EQ(RecordOf(Monsters()[1]).name, "玩家红蜘蛛");
  EXPECT_EQ(RecordOf(Monsters()[1]).hp, 3000);
}

// The same entry as for the default fighter, on another map: what differs is the place, so the
// fixed stats must belong to the arena map alone.
TEST_F(SpawnersTest, OutsideTheArenaMapTheFightersKeepTheirRowsStats) {
  auto entry = std::make_shared<QmFightAllInfo>();
  entry->playerName = "电脑";
  GlobalData::GetInstance().curPlayerFightInfo = entry;
  Enter("mapThxg", R"({"name":"S","components":[{"type":"QmFightGwCreator"}]})");
  Frames(2);
  ASSERT_EQ(Monsters().size(), 1u);
  EXPECT_EQ(RecordOf(Monsters()[0]).name, "玩家电脑");
  // Checked as "not the arena's value", so changing the table's own number does not break the
  // test.
  EXPECT_NE(RecordOf(Monsters()[0]).hp, 100000);
}

TEST_F(SpawnersTest, AMissingRowOrTemplateMakesNothingAndAMapChangeStopsTheSpawners) {
  // A count of 0 keeps all three trying at each tick, so the two that can't make anything fail
  // repeatedly beside one that works.
  Enter("mapThxg", Spawner("QmGwOneTimeCreator", R"("gwName":"无名怪","gwCount":0)") + "," +
                       Spawner("QmGwOneTimeCreator", R"("gwName":"蜘蛛王","gwCount":0)") + "," +
                       Spawner("QmGwOneTimeCreator", R"("gwName":"小骷髅","gwCount":0)"));
  // Three ticks at the default 1 s interval, which gives three skeletons and nothing from the
  // other two.
  Seconds(3.05f);
  EXPECT_EQ(Monsters().size(), 3u);  // only the skeletons: no row, no template for the others
  // The new map holds no spawner, so a monster found after the change could only come from the old
  // one.
  Write("scenes/mapPjsd.json", R"({"objects":[{"name":"Ground"}]})");
  BigMapStreamerMgr::GetInstance()->LoadSceneSingle("mapPjsd");
  Seconds(3);
  EXPECT_TRUE(Monsters().empty());  // swept at the change; the old map's spawner made no more
}

}  // namespace
}  // namespace qmgame
