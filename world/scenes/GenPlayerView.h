#pragma once
// The new-character screen "CreatorPlayer": a proposed name (a new one at
// every genPlayerName), three race buttons and a back button. A race button
// puts the character into the first free slot and loads "mapUI"; with all
// three slots full it does nothing.
//
//   race button:  "onClick": { "target": "GenPlayerView", "method": "genPlayer", "arg": 2 }
//
// Race names: 1 "人族", 2 "灵族", 3 "魔族", any other "未知".
//
// Scene fields: "nameText", "titleText" (Text paths).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace qmgame {

class GenPlayerView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> titleText;
  std::string name;

  static std::string RaceName(int xiuType);

  void genPlayerName();
  void genPlayer(int xiuType);
  // Enters "mapUI" with the current character; nothing without one.
  void goFirstMap();
  void goSelectPlayerMap();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
