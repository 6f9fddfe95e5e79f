#pragma once
// Shows the on-screen joystick while the playing screen's HUD is up and hides
// it again when the HUD goes, so that the screens after a map (the start and
// character screens) have none.
//
// Scene fields: none.
#include "engine/core/Component.h"

namespace qmgame {

class QmJoystickView : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace qmgame
