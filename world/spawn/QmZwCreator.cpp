/*
 * Drops copies of a scene object as pick-ups: ReadFields brings in the settings, Start sets the
 * timer going, and each tick runs GenFun, which makes one copy at most.
 */
#include "world/spawn/QmZwCreator.h"

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "world/spawn/HerbPickup.h"
#include "world/spawn/MonsterSpawner.h"

namespace qmgame {

void QmZwCreator::ReadFields(const engine::FieldReader& f) {
  f.Read("zwCount", zwCount);
  f.Read("zwName", zwName);
  f.Read("zwGenRange", zwGenRange);
  f.Read("genTimeSec", genTimeSec);
  f.ReadRef("cubeFlag", cubeFlag);
  f.ReadRef("wpObj", wpObj);
}

void QmZwCreator::Start() {
  engine::Ref<QmZwCreator> self(this);
  // The tick holds a Ref, not a bare this, so a tick that comes after the spawner is gone does
  // nothing.
  timerManager = MonsterSpawner::StartTimer(*this, zwName, genTimeSec, zwCount, [self] {
    if (self) self->GenFun();
  });
  if (cubeFlag) cubeFlag->SetActive(false);
}

void QmZwCreator::GenFun() {
  // With zwCount 0 the timer runs for ever, and it is 0 >= 0 here that stops each tick.
  if (static_cast<int>(zwGenArray.size()) >= zwCount) return;
  if (!wpObj) return;
  const engine::Vector3 point = MonsterSpawner::SpawnPoint(transform()->position(), static_cast<float>(zwGenRange));
  engine::GameObject* copy = engine::Instantiate(wpObj.get(), point, engine::math::Identity());
  if (!copy) return;
  copy->SetTag("Zw");
  // A copy starts out switched off, like wpObj itself.
  copy->SetActive(true);
  if (auto* pickup = copy->GetComponent<HerbPickup>())
    pickup->SetItemObject(QmDiaoType::wp, zwName, engine::Random::Range(1, 10));
}

}  // namespace qmgame
