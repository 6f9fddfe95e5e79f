/*
 * Puts the chosen arena opponent and its beast into the scene at start. Start reads the entry from
 * GlobalData and calls GenGwFun once for each; GenGwFun clones the creature row, lays the snapshot
 * over the clone on the arena map and hands it to the new object's creature. Point and map name
 * come from MonsterSpawner's static helpers, so no timer is involved.
 */
#include "world/spawn/QmFightGwCreator.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "foundation/ResourceMgr.h"
#include "gamedata/GlobalData.h"
#include "gamedata/ItemEnums.h"
#include "gamedata/tables/QmGwInfoArray.h"
#include "world/spawn/MonsterSpawner.h"
#include "world/spawn/SpawnedCreature.h"

namespace qmgame {

QmFightGwInfo QmFightGwCreator::DefaultFighter() {
  QmFightGwInfo f;
  f.xiuGwName = "魔族";
  f.wqName = "黯然销魂剑";
  f.hp = 100000;
  f.mp = 100000;
  f.attack = 50000;
  f.defend = 20000;
  f.mingzhongHit = 100;
  f.baojiAttack = 0;
  f.bLevel = 4;
  f.sLevel = 1;
  f.skillArray = {"火球术"};
  return f;
}

void QmFightGwCreator::ReadFields(const engine::FieldReader& f) {
  f.Read("gwGenRange", gwGenRange);
  f.ReadRef("cubeFlag", cubeFlag);
}

void QmFightGwCreator::Start() {
  const auto entry = GlobalData::GetInstance().curPlayerFightInfo;
  if (!entry) {
    QmLog::Error("arena: no opponent chosen");
  } else {
    GenGwFun(entry->playerGwInfo, true);
    GenGwFun(entry->lsGwInfo, false);
  }
  if (cubeFlag) cubeFlag->SetActive(false);
}

engine::GameObject* QmFightGwCreator::GenGwFun(const std::shared_ptr<QmFightGwInfo>& snapshot, bool isPlayer) {
  std::shared_ptr<QmFightGwInfo> fighter = snapshot;
  if (!fighter) {
    if (!isPlayer) return nullptr;
    fighter = std::make_shared<QmFightGwInfo>(DefaultFighter());
  }
  // With the spawner at (10, 0, 20) and a range of 5, x falls in 5 to 15, z in 15 to 25, and y is
  // 2.
  const engine::Vector3 point = MonsterSpawner::SpawnPoint(transform()->position(), static_cast<float>(gwGenRange));
  auto row = QmGwInfoArray::GetInstance().getGwInfo(fighter->xiuGwName);
  if (!row) return nullptr;
  // The fields written below belong to this fighter alone; the clone keeps them out of the table
  // row.
  std::shared_ptr<QmGwInfo> record = QmDeepCopyTool::DeepClone(row);
  auto tmpl = ResourceMgr::GetInstance().LoadRes(record->prefabPath);
  if (!tmpl) {
    QmLog::Error("arena: no template at " + record->prefabPath);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tmpl, point, engine::math::Identity());
  if (!go) return nullptr;
  go->SetTag("Gw");
  if (MonsterSpawner::CurrentMapName() == "昆仑竞技") {
    QmLog::Log("set player info");
    record->setFightGwInfo(*fighter);
  }
  const auto& entry = GlobalData::GetInstance().curPlayerFightInfo;
  // Set after the snapshot is applied, so this name is the one that stays. An opponent without an
  // entry is called just "玩家".
  record->name = "玩家" + (isPlayer ? (entry ? entry->playerName : std::string()) : record->name.str());
  record->gwType = GwType::gw;
  if (auto* creature = go->GetComponent<SpawnedCreature>()) creature->TakeMonsterRecord(std::move(record));
  return go;
}

}  // namespace qmgame
