// Each of the twelve map scenes as the game enters it: the host scene loads
// the character's map, whose spawners fill it with live monsters (each under
// its creature controller) and herbs; the tribulation ground holds one envoy
// at the character's level less two, the arena the chosen opponent. Near the
// arrival point (1, 1, 1) stand only the map's weakest monsters, so that a
// monster that killed the player is out of its chase when the player comes
// back there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/GameInstall.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/spawn/MonsterSpawner.h"
#include "world/spawn/QmGwCreator.h"
#include "world/spawn/QmGwOneHuanCreator.h"
#include "world/spawn/QmGwOneTimeCreator.h"

namespace qmgame {
namespace {

class MapContentTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetEcho(false);
    InstallGame();
    engine::Resources::SetAssetRoot(QM_ASSET_DIR);
    dir_ = std::filesystem::temp_directory_path() / ("qm-maps-" + std::to_string(::getpid()) + "-" + GetParam());
    std::filesystem::remove_all(dir_);
    engine::Application::SetPersistentDataPath(dir_);
    GlobalData::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    GlobalData::ResetForTests();
    engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir_);
  }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine::Engine::Get().Tick(1.0f / 60);
  }

 private:
  std::filesystem::path dir_;
};

TEST_P(MapContentTest, TheMapFillsWithLiveMonstersUnderTheirControllers) {
  const std::string map = GetParam();
  GlobalData& g = GlobalData::GetInstance();
  ASSERT_TRUE(g.CreaterPlayer(1, "人族", "试炼者"));
  g.playerData->curPlayerMapName = map;
  g.playerData->playerInfo->level = 20;
  g.curPlayerFightInfo->playerName = "电脑";
  engine::Engine::Get().scenes().LoadScene("mapUI");
  Seconds(7);
  ASSERT_TRUE(g.mapLoadSuccess);
  EXPECT_EQ(BigMapStreamerMgr::GetInstance()->currentSceneName, map);
  EXPECT_EQ(BigMapStreamerMgr::GetInstance()->m_loaded, std::vector<std::string>{map});

  std::map<std::string, int> kinds;
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Gw")) {
    auto* minds = go->GetComponent<CreatureMinds>();
    ASSERT_NE(minds, nullptr) << go->name();
    ASSERT_NE(minds->qmGwInfo, nullptr) << go->name();
    ++kinds[minds->qmGwInfo->name];
    EXPECT_EQ(go->scene()->name(), "mapUI");
  }
  // Every monster spawner of the map has made its first monster by now.
  const engine::Scene* scene = engine::Engine::Get().scenes().GetSceneByName(map);
  ASSERT_NE(scene, nullptr);
  const engine::GameObject* spawners = scene->FindByPath("Spawners");
  ASSERT_NE(spawners, nullptr);
  // The kinds the monster spawners make (two spawners may share one, as the
  // first map's beginners and its deeper skeletons do).
  std::set<std::string> spawnedKinds;
  int herbSpawners = 0;
  for (engine::Transform* t : spawners->transform()->children()) {
    for (engine::Component* c : t->gameObject()->components()) {
      const std::string type = c->TypeName();
      if (auto* spawner = dynamic_cast<MonsterSpawner*>(c);
          spawner && (type == "QmGwCreator" || type == "QmGwOneTimeCreator"))
        spawnedKinds.insert(spawner->gwName);
      herbSpawners += type == "QmZwCreator";
    }
  }
  if (map == "mapDujie") {
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds["渡劫使者"], 1);
    auto* envoy = engine::GameObject::FindWithTag("Gw")->GetComponent<CreatureMinds>();
    EXPECT_EQ(envoy->qmGwInfo->level, 18);
  } else if (map == "mapKunlun") {
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds["玩家电脑"], 1);
  } else {
    std::set<std::string> seen;
    for (const auto& [name, count] : kinds) seen.insert(name);
    EXPECT_EQ(seen, spawnedKinds) << map;
  }
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Zw").empty(), herbSpawners == 0) << map;
}

// The nearest point, in x and z, of the square a spawner makes its monsters
// in (a push-out spawner moves its points up to its range further out).
float NearestSpawnDistance(const MonsterSpawner& spawner, float x, float z) {
  float range = 50;
  if (auto* s = dynamic_cast<const QmGwCreator*>(&spawner)) range = static_cast<float>(s->gwGenRange);
  if (auto* s = dynamic_cast<const QmGwOneTimeCreator*>(&spawner)) range = static_cast<float>(s->gwGenRange);
  if (auto* s = dynamic_cast<const QmGwOneHuanCreator*>(&spawner)) range = 2.0f * static_cast<float>(s->gwMinGenRange);
  const engine::Vector3 c = spawner.transform()->position();
  const float dx = std::max(0.0f, std::fabs(c.x - x) - range);
  const float dz = std::max(0.0f, std::fabs(c.z - z) - range);
  return std::sqrt(dx * dx + dz * dz);
}

TEST_P(MapContentTest, OnlyTheWeakestMonstersSpawnNearTheArrivalPoint) {
  const std::string map = GetParam();
  engine::Engine::Get().scenes().LoadScene(map);
  Seconds(0.1f);
  std::vector<MonsterSpawner*> spawners = engine::FindObjectsOfType<MonsterSpawner>();
  if (map == "mapKunlun") {
    EXPECT_TRUE(spawners.empty()) << "the arena's opponent comes from its own spawner";
    return;
  }
  ASSERT_FALSE(spawners.empty()) << map;
  int lowest = spawners.front()->gwLevel;
  for (const MonsterSpawner* s : spawners) lowest = std::min(lowest, s->gwLevel);
  // The first map's beginners reach level 5 near the start; elsewhere the
  // map's lowest level.
  const int allowed = map == "mapThxg" ? 5 : lowest;
  int near = 0;
  for (const MonsterSpawner* s : spawners) {
    const float d = NearestSpawnDistance(*s, 1, 1);
    if (d > 50) continue;
    ++near;
    EXPECT_LE(s->gwLevel, allowed) << map << ": " << s->gameObject()->name() << " (" << s->gwName << ") spawns "
                                   << d << " from the arrival point";
  }
  EXPECT_GT(near, 0) << map << ": something to fight near the start";
  // Every spawn square lies on the map's ground.
  for (const MonsterSpawner* s : spawners) {
    const engine::Vector3 c = s->transform()->position();
    EXPECT_TRUE(engine::Physics::Raycast(c + engine::Vector3(0, 5, 0), {0, -1, 0}, nullptr, 10))
        << map << ": " << s->gameObject()->name();
  }
}

INSTANTIATE_TEST_SUITE_P(TwelveMaps, MapContentTest,
                         ::testing::Values("mapThxg", "mapPjsd", "mapTcgk", "mapLrmg", "mapXkzd", "mapYslj",
                                           "mapBlss", "mapTlzl", "mapFbLssl", "mapFbSgzc", "mapDujie", "mapKunlun"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace qmgame
