#pragma once
// The teleport panel, opened by a teleport NPC: one button per destination,
// each bound in the panel's template to goZhuxianMapBtn (a world map, paid)
// or goFubenMapBtn (an instance, free) with the scene name as its argument.
//
// Rules:
// - goZhuxianMapBtn: a name the map table lacks logs " map name is error";
//   the checks and payment are TravelRules.h; a refusal toasts and leaves
//   the panel open and everything unchanged; a pass closes the panel, pays,
//   saves the character and loads the map (BigMapStreamerMgr).
// - goFubenMapBtn: a name the map table lacks logs " map name is error" and
//   leaves the panel open; otherwise the panel closes,
//   GlobalData::nextMapName becomes the scene name and the map loads.
//
//   "onClick": {"target": "Panel", "component": "QmChuansView", "method": "goZhuxianMapBtn", "arg": "mapPjsd"}
//
// Scene fields: Widget's.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class PlayerControl;

class QmChuansView : public engine::Widget {
 public:
  engine::Ref<PlayerControl> playerControl;

  void Start() override;
  void goZhuxianMapBtn(const std::string& sceneName);
  void goFubenMapBtn(const std::string& sceneName);
  void closeView() { Close(); }
};

}  // namespace qmgame
