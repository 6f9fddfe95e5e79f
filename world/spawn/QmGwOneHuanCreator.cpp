/*
 * One value, gwMinGenRange, serves both as the half-width of the random draw and as the outward
 * shift applied to it.
 */
#include "world/spawn/QmGwOneHuanCreator.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmGwOneHuanCreator::ReadFields(const engine::FieldReader& f) {
  MonsterSpawner::ReadFields(f);
  f.Read("gwMinGenRange", gwMinGenRange);
}

engine::Vector3 QmGwOneHuanCreator::PushOut(engine::Vector3 p, float m) {
  if (p.x < 0) p.x -= m;
  if (p.x > 0) p.x += m;
  // Tested last, so with m = 50 an x of 0 becomes 50; ahead of the x > 0 test it would be pushed
  // again, to 100.
  if (p.x == 0) p.x = m;
  if (p.z < 0) p.z -= m;
  if (p.z > 0) p.z += m;
  return p;
}

void QmGwOneHuanCreator::GenGwFun() {
  const float m = static_cast<float>(gwMinGenRange);
  CreateMonster(PushOut(SpawnPoint(transform()->position(), m), m), false, true);
}

}  // namespace qmgame
