#pragma once
// The NPC groups of one map, switched once when the map starts: on a world
// map (mapType 1) the teleport and arena groups on and the secret market
// off; on an instance the teleport and arena groups off and the secret
// market as the scene has it. A map the table lacks, or a group the scene
// leaves unset, is left as the scene has it.
//
//   {"type": "QmNpcMgrView", "mishiObj": "NpcZones/Mishi", "chuangSongObj": "NpcZones/ChuangSong", "kunlunObj": "NpcZones/Kunlun"}
//
// Scene fields: "mishiObj", "chuangSongObj", "kunlunObj" (object paths).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qmgame {

class QmNpcMgrView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> mishiObj, chuangSongObj, kunlunObj;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
