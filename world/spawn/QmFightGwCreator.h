#pragma once
// The arena spawner of "mapKunlun": when it starts it makes the chosen arena
// opponent (GlobalData::curPlayerFightInfo) and its spirit beast once, within
// ±gwGenRange (5) of itself. A position without a stored fighter is fought as
// the default fighter (a 魔族 with 黯然销魂剑 and 火球术, 100000 hit points and
// mana, 50000 attack, 20000 defence, rank 4 level 1) and has no beast.
// Opponents are named "玩家" + the holder's name (the beast "玩家" + its own)
// and take the snapshot's stats only on the map "昆仑竞技".
//
//   { "type": "QmFightGwCreator", "gwGenRange": 5, "cubeFlag": "Spawners/Arena/Flag" }
//
// Scene fields: "gwGenRange", "cubeFlag".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gamedata/QmFightGwInfo.h"

namespace qmgame {

class QmFightGwCreator : public engine::Behaviour {
 public:
  int gwGenRange = 5;
  engine::Ref<engine::GameObject> cubeFlag;

  // The fighter a position without a stored one is fought as.
  static QmFightGwInfo DefaultFighter();

  // Makes one arena fighter from `snapshot` (the default fighter when none
  // and isPlayer; nothing for a missing beast).
  engine::GameObject* GenGwFun(const std::shared_ptr<QmFightGwInfo>& snapshot, bool isPlayer);

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
