#pragma once
// The character-slot screen "SelectPlayer": three slot views (each shown only
// for a filled slot, with the character's name and race), the new-character
// button (shown while a slot is free) and a message line.
//
//   slot button:  "onClick": { "target": "SelectPlayerView", "method": "goStartMap", "arg": 2 }
//
// goStartMap(1..3) makes that slot current and loads "mapUI"; an empty slot
// changes nothing but the message. A save file that cannot be read shows its
// error in the message line; the file is left alone.
//
// Scene fields: "genPlayerBtn", "playerDataView1".."3" (objects), "textMsg",
// "playerName1".."3", "playerXiuName1".."3" (Text paths).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qmgame {

class SelectPlayerView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> genPlayerBtn;
  std::array<engine::Ref<engine::GameObject>, 3> playerDataView;
  engine::Ref<engine::Text> textMsg;
  std::array<engine::Ref<engine::Text>, 3> playerName;
  std::array<engine::Ref<engine::Text>, 3> playerXiuName;

  void LoadPlayerData();
  void goStartMap(int playerPos);
  void goGenPlayerMap();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
