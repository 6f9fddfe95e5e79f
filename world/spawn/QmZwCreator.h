#pragma once
// A herb (or material) spawner: every genTimeSec (0.5) seconds, zwCount (1)
// times, a copy of the scene's pick-up object wpObj appears within
// ±zwGenRange of the spawner, tagged "Zw", holding 1 to 9 of the item row
// zwName. zwCount 0 makes none.
//
//   { "type": "QmZwCreator", "zwName": "聚灵草", "zwCount": 5, "zwGenRange": 20, "wpObj": "Spawners/Herbs/Pickup" }
//
// Rules: wpObj is kept switched off in the scene (out of the player's
// reach); each copy is switched on, goes into "mapUI" and falls from 2 above
// the spawner's height. A missing or destroyed wpObj makes nothing.
//
// Scene fields: "zwCount", "zwName", "zwGenRange", "genTimeSec", "cubeFlag",
// "wpObj" (paths).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/TimerManager.h"

namespace qmgame {

class QmZwCreator : public engine::Behaviour {
 public:
  int zwCount = 1;
  std::string zwName;
  int zwGenRange = 50;
  float genTimeSec = 0.5f;
  // The cap list: a tick makes nothing while it holds zwCount or more.
  std::vector<engine::Ref<engine::Transform>> zwGenArray;
  engine::Ref<TimerManager> timerManager;
  engine::Ref<engine::GameObject> cubeFlag;
  engine::Ref<engine::GameObject> wpObj;

  void GenFun();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
