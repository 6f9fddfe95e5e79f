#pragma once
// A one-shot spawner: one monster named gwName every genTimeSec (1) seconds
// within ±gwGenRange, gwCount times (0: for ever). On the tribulation ground
// ("渡劫灵地") its monsters have the character's level less 2 (at least 1),
// whatever gwLevel says.
//
//   { "type": "QmGwOneTimeCreator", "gwName": "渡劫使者", "gwCount": 1, "gwGenRange": 3 }
//
// Scene fields: MonsterSpawner's, "gwGenRange" (50).
#include "world/spawn/MonsterSpawner.h"

namespace qmgame {

class QmGwOneTimeCreator : public MonsterSpawner {
 public:
  int gwGenRange = 50;

  void GenGwFun() override;
  void ReadFields(const engine::FieldReader& f) override;

 protected:
  int repeatCount() const override { return gwCount; }
};

}  // namespace qmgame
