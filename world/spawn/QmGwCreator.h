#pragma once
// A map's population spawner: every genTimeSec (3) seconds, for ever, it
// makes one monster named gwName within ±gwGenRange of itself while fewer
// than gwCount monsters of that name (any spawner's) stand strictly within
// gwCheckRange of it. Each monster gets a fresh identity and rolls.
//
//   { "type": "QmGwCreator", "gwName": "小骷髅", "gwCount": 6, "gwLevel": 10, "gwGenRange": 20 }
//
// Scene fields: MonsterSpawner's, "gwGenRange" (50), "gwCheckRange" (50).
#include <vector>

#include "world/spawn/MonsterSpawner.h"
#include "world/spawn/QmFindGwObject.h"

namespace qmgame {

class QmGwCreator : public MonsterSpawner {
 public:
  QmGwCreator() { genTimeSec = 3; }
  int gwGenRange = 50;
  int gwCheckRange = 50;
  std::vector<engine::Ref<engine::Transform>> gwGenArray;
  QmFindGwObject qmFindGwObject;

  void GenGwFun() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  int repeatCount() const override { return 0; }
};

}  // namespace qmgame
