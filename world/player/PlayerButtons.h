#pragma once
// The player's named buttons on the desktop: "Jump" Space, "Sprint" left or
// right Shift, "Attack" J (the melee blow), "Action1" .. "Action6" keys 1 .. 6
// (the action bar). WASD and the arrow keys drive the engine's virtual
// joystick.
//
//   qmgame::SetPlayerButtons();            // InstallWorld() does it
//   if (engine::Input::GetButtonDown("Jump")) ...
#include <vector>

#include "engine/input/Input.h"

namespace qmgame {

std::vector<engine::InputButton> PlayerButtons();
// Gives PlayerButtons() to the engine's input (replacing its list).
void SetPlayerButtons();

}  // namespace qmgame
