/*
 * Recounts the population from the live scene at every tick instead of keeping a tally, so a
 * destroyed monster frees its place without any notice to the spawner.
 */
#include "world/spawn/QmGwCreator.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "world/spawn/SpawnedCreature.h"

namespace qmgame {

void QmGwCreator::ReadFields(const engine::FieldReader& f) {
  MonsterSpawner::ReadFields(f);
  f.Read("gwGenRange", gwGenRange);
  f.Read("gwCheckRange", gwCheckRange);
}

void QmGwCreator::GenGwFun() {
  gwGenArray.clear();
  const engine::Vector3 here = transform()->position();
  for (engine::Transform* t : qmFindGwObject.GetTransforms()) {
    if (engine::math::Distance(t->position(), here) >= static_cast<float>(gwCheckRange)) continue;
    const auto* creature = t->gameObject()->GetComponent<SpawnedCreature>();
    const QmGwInfo* record = creature ? creature->SpawnRecord() : nullptr;
    if (record && record->name == gwName) gwGenArray.emplace_back(t);
  }
  // At most one monster per tick: with gwCount 6, an empty ground needs at least six ticks to
  // fill.
  if (static_cast<int>(gwGenArray.size()) >= gwCount) return;
  CreateMonster(SpawnPoint(here, static_cast<float>(gwGenRange)), true, false);
}

}  // namespace qmgame
