#pragma once
// The common part of the three monster spawners of a map scene (QmGwCreator,
// QmGwOneTimeCreator, QmGwOneHuanCreator): their settings, their timer and
// the making of one monster.
//
//   MonsterSpawner::SpawnPoint(spawner->position(), 50);   // x, z within ±50, y + 2
//
// When a spawner starts it adds a timer "timer" + gwName of genTimeSec to the
// TimerManager on its object (repeatCount() ticks, 0 for ever) and hides its
// cubeFlag marker. One monster: the creature row gwName given the spawner's
// gwBoss and its level, its template created unrotated at the point, tagged
// "Gw", scaled by gwBoss, and handed to its controller as a monster
// (SpawnedCreature). When the kind asks for a fresh identity and rolls, the
// record is the monster's own deep copy (initData first); otherwise the
// monsters a spawner makes at one level share one read-only record. A
// missing row or template makes nothing at that tick (the lookup logs it).
//
// Scene fields (every kind): "gwCount", "genTimeSec", "gwName", "gwLevel",
// "gwBoss", "cubeFlag" (the marker's path).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/TimerManager.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

class MonsterSpawner : public engine::Behaviour {
 public:
  int gwCount = 0;
  float genTimeSec = 1;
  std::string gwName;
  int gwLevel = 1;
  int gwBoss = 1;
  engine::Ref<TimerManager> timerManager;
  engine::Ref<engine::GameObject> cubeFlag;

  // The random point of every spawner kind: x and z uniform within ±range of
  // the centre (both ends included, x drawn first), y 2 above it.
  static engine::Vector3 SpawnPoint(const engine::Vector3& centre, float range);
  // The level the one-shot spawners give on the tribulation ground
  // ("渡劫灵地"): the character's level less 2, at least 1.
  static int TribulationLevel();
  // The current map's display name ("" when the loader or the row is missing).
  static std::string CurrentMapName();
  // Every timed spawner's timer: "timer" + name, ticking `tick` every
  // `seconds`, `repeats` times (0 for ever), on the TimerManager of the
  // spawner's object (one is added, with a warning, when it has none).
  static engine::Ref<TimerManager> StartTimer(engine::Component& spawner, const std::string& name, float seconds,
                                              int repeats, std::function<void()> tick);

  // One tick of the spawner.
  virtual void GenGwFun() = 0;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  MonsterSpawner() = default;
  MonsterSpawner(const MonsterSpawner&) = default;
  // The timer's repeat count.
  virtual int repeatCount() const = 0;
  // Makes one monster at `point`; none when the row or template is missing.
  // `freshRecord`: a new identity and rolls for the copy (initData);
  // `tribulation`: the one-shot rule for the tribulation ground.
  engine::GameObject* CreateMonster(const engine::Vector3& point, bool freshRecord, bool tribulation);

 private:
  // The record shared by this spawner's monsters of `row` at `level`.
  std::shared_ptr<const QmGwInfo> SharedRecord(const std::shared_ptr<const QmGwInfo>& row, int level);
  struct SharedSpawnRecord {
    std::shared_ptr<const QmGwInfo> row;  // held, so a reloaded table never matches a stale one
    std::shared_ptr<const QmGwInfo> record;
    int level = 0;
  } shared_;
};

}  // namespace qmgame
