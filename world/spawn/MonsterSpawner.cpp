/*
 * Makes a map's monsters on a timer: Start registers a callback that runs the derived kind's
 * GenGwFun, and CreateMonster turns one table row into a creature in the scene. Table rows are
 * only read; changes go to deep clones, either one per monster or the one cached in shared_. A
 * clone is completed before it is handed over as const, since several monsters may then be reading
 * it. ReadFields has to run before Start, because the name, interval and repeat count are taken
 * from the fields when the timer is made.
 */
#include "world/spawn/MonsterSpawner.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "gamedata/tables/QmMapDataArray.h"
#include "world/scenes/BigMapStreamerMgr.h"
#include "world/spawn/SpawnedCreature.h"

namespace qmgame {

engine::Vector3 MonsterSpawner::SpawnPoint(const engine::Vector3& centre, float range) {
  const float x = engine::Random::Range(centre.x - range, centre.x + range);
  const float z = engine::Random::Range(centre.z - range, centre.z + range);
  return {x, centre.y + 2, z};
}

std::string MonsterSpawner::CurrentMapName() {
  BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
  if (!loader) return "";
  auto row = QmMapDataArray::GetInstance().getMapInfo(loader->currentSceneName);
  return row ? row->mapName : "";
}

// Level 30 gives 28; levels 1 to 3 give 1, and so does absent player data.
int MonsterSpawner::TribulationLevel() {
  const auto& player = GlobalData::GetInstance().playerData;
  const int level = player && player->playerInfo ? player->playerInfo->level - 2 : 1;
  return std::max(level, 1);
}

void MonsterSpawner::ReadFields(const engine::FieldReader& f) {
  f.Read("gwCount", gwCount);
  f.Read("genTimeSec", genTimeSec);
  f.Read("gwName", gwName);
  f.Read("gwLevel", gwLevel);
  f.Read("gwBoss", gwBoss);
  f.ReadRef("cubeFlag", cubeFlag);
}

engine::Ref<TimerManager> MonsterSpawner::StartTimer(engine::Component& spawner, const std::string& name,
                                                     float seconds, int repeats, std::function<void()> tick) {
  engine::GameObject* go = spawner.gameObject();
  TimerManager* timers = go->GetComponent<TimerManager>();
  if (!timers) {
    QmLog::Warning("spawner " + go->name() + " has no TimerManager; one is added");
    timers = go->AddComponent<TimerManager>();
  }
  timers->AddTimer(std::make_shared<Timer>("timer" + name, seconds, repeats, std::move(tick)));
  return timers;
}

void MonsterSpawner::Start() {
  // The callback holds a Ref and tests it on each tick, so a tick that comes after the spawner is
  // gone does nothing.
  engine::Ref<MonsterSpawner> self(this);
  timerManager = StartTimer(*this, gwName, genTimeSec, repeatCount(), [self] {
    if (self) self->GenGwFun();
  });
  if (cubeFlag) cubeFlag->SetActive(false);
}

engine::GameObject* MonsterSpawner::CreateMonster(const engine::Vector3& point, bool freshRecord, bool tribulation) {
  auto row = QmGwInfoArray::GetInstance().getGwInfo(gwName);
  if (!row) return nullptr;
  // A fresh record is this monster's own (its identity and rolls, drawn
  // before the template is made); otherwise every monster of this spawner
  // at one level reads one record.
  std::shared_ptr<QmGwInfo> fresh;
  if (freshRecord) {
    fresh = QmDeepCopyTool::DeepClone(row);
    fresh->initData();
  }
  auto tmpl = ResourceMgr::GetInstance().LoadRes(row->prefabPath);
  if (!tmpl) {
    QmLog::Error("spawner: no template at " + row->prefabPath + " for " + gwName);
    return nullptr;
  }
  engine::GameObject* monster = engine::Instantiate(*tmpl, point, engine::math::Identity());
  if (!monster) return nullptr;
  monster->SetTag("Gw");
  // gwBoss is also the uniform size factor: 1 keeps the scale at 1, 3 gives (3, 3, 3).
  const float scale = static_cast<float>(gwBoss);
  monster->transform()->SetLocalScale({scale, scale, scale});
  // tribulation is tested first, so a caller passing false skips the map lookup; on other maps
  // gwLevel stands.
  const int level = tribulation && CurrentMapName() == "渡劫灵地" ? TribulationLevel() : gwLevel;
  std::shared_ptr<const QmGwInfo> record;
  if (fresh) {
    fresh->gwBoss = gwBoss;
    fresh->setGwLevel(level);
    record = std::move(fresh);
  } else {
    record = SharedRecord(row, level);
  }
  if (auto* creature = monster->GetComponent<SpawnedCreature>())
    creature->TakeMonsterRecord(std::move(record));
  else
    QmLog::Error("spawner: " + row->prefabPath + " has no creature controller");
  return monster;
}

// Keeps one clone and rebuilds it when the row pointer, level or gwBoss differs from the last
// call. Two calls at level 10 return the same record; a call at level 12 replaces it, while
// monsters made earlier keep the old one alive through their own shared_ptr. The cached record is
// replaced, not edited, so those monsters see no change.
std::shared_ptr<const QmGwInfo> MonsterSpawner::SharedRecord(const std::shared_ptr<const QmGwInfo>& row, int level) {
  if (!shared_.record || shared_.row != row || shared_.level != level || shared_.record->gwBoss != gwBoss) {
    auto made = QmDeepCopyTool::DeepClone(row);
    made->gwBoss = gwBoss;
    made->setGwLevel(level);
    shared_ = {row, std::move(made), level};
  }
  return shared_.record;
}

}  // namespace qmgame
