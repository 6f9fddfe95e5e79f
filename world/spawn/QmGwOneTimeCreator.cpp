/*
 * Makes one monster per timer tick, without fresh identity or rolls but with the
 * tribulation-ground level rule switched on.
 */
#include "world/spawn/QmGwOneTimeCreator.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmGwOneTimeCreator::ReadFields(const engine::FieldReader& f) {
  MonsterSpawner::ReadFields(f);
  f.Read("gwGenRange", gwGenRange);
}

void QmGwOneTimeCreator::GenGwFun() {
  CreateMonster(SpawnPoint(transform()->position(), static_cast<float>(gwGenRange)), false, true);
}

}  // namespace qmgame
