#pragma once
// A one-shot spawner whose monsters appear pushed outwards: the random point
// (within ±gwMinGenRange) moves gwMinGenRange further from the world's origin
// along x and z (a z of exactly 0 stays). gwCount (1) monsters, one every
// genTimeSec (1) seconds; the tribulation-ground level rule of
// QmGwOneTimeCreator applies.
//
//   QmGwOneHuanCreator::PushOut({-20, 2, 30}, 50);   // (-70, 2, 80)
//
// Scene fields: MonsterSpawner's, "gwMinGenRange" (50).
#include "world/spawn/MonsterSpawner.h"

namespace qmgame {

class QmGwOneHuanCreator : public MonsterSpawner {
 public:
  QmGwOneHuanCreator() { gwCount = 1; }
  int gwMinGenRange = 50;

  static engine::Vector3 PushOut(engine::Vector3 point, float m);

  void GenGwFun() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  int repeatCount() const override { return gwCount; }
};

}  // namespace qmgame
