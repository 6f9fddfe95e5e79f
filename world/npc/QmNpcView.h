#pragma once
// An NPC of a map: a trigger volume that opens its panel when the player's
// "WuqR" collider walks in (NpcPanels.h says which panel each type opens).
//
// Rules: every collider entering writes the line "QmNpcView OnTriggerEnter "
// + its object's name; only one tagged "WuqR" goes on, with a second line
// "npc " + the type's word, and opens the panel. Leaving does nothing: the
// panel stays open until it is closed. Another type writes only the first
// line.
//
//   {"name": "Guide", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "QmNpcView", "npcType": 0}]}
//
// Scene fields: "npcType" (int, the field `type`; "type" names the component).
#include "engine/core/Component.h"

namespace qmgame {

class QmNpcView : public engine::Behaviour {
 public:
  int type = 0;

  void OnTriggerEnter(engine::Collider* other) override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
