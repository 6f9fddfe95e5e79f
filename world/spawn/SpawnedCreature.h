#pragma once
// What a spawner asks of the creature it has just made. The creature
// controller lives in the creature-AI library above this one, so the
// spawners reach it through this interface, found on the new object:
//
//   if (auto* c = monster->GetComponent<SpawnedCreature>()) c->TakeMonsterRecord(record);
//
// Rules: the creature keeps the record (and acts on it as a monster) from
// then on, reading it only: one record may be shared by many monsters (the
// spawner's, a table row), each fights on its own copy. SpawnRecord is that
// record (none before), read when a spawner counts the monsters of one name.
#include <memory>

#include "gamedata/QmGwInfo.h"

namespace qmgame {

class SpawnedCreature {
 public:
  virtual ~SpawnedCreature() = default;
  // The record, handed over as a monster's.
  virtual void TakeMonsterRecord(std::shared_ptr<const QmGwInfo> record) = 0;
  virtual const QmGwInfo* SpawnRecord() const = 0;
};

}  // namespace qmgame
