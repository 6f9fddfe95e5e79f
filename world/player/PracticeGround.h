#pragma once
// PracticeGround: stands in for the front end and the map loader on a
// practice scene. When it wakes without a current character it creates one
// (race "race", saved at once), teaches it the listed skills, gives it the
// listed potions (ten each), fills the action bar, and then reports the
// "map" as loaded, so the player controller initialises as on a real map.
//
// Scene fields: "race" (1), "mp" (mana of the base record when above 0),
// "skills" (skill names), "potions" (potion names), "actions" (the six
// action-bar names).
//
//   { "name": "Practice", "components": [ { "type": "PracticeGround", "skills": ["烈焰阵"] } ] }
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace qmgame {

class PracticeGround : public engine::Behaviour {
 public:
  int race = 1;
  int mp = 0;
  std::vector<std::string> skills;
  std::vector<std::string> potions;
  std::vector<std::string> actions;

  void ReadFields(const engine::FieldReader& fields) override;
  void Awake() override;
};

}  // namespace qmgame
