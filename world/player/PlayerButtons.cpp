/*
 * Builds the desktop key bindings as a plain list, then hands that list to the engine's input.
 */
#include "world/player/PlayerButtons.h"

#include <string>

namespace qmgame {

std::vector<engine::InputButton> PlayerButtons() {
  using engine::KeyCode;
  std::vector<engine::InputButton> list = {
      {"Jump", {KeyCode::Space}},
      {"Sprint", {KeyCode::LeftShift, KeyCode::RightShift}},
      {"Attack", {KeyCode::J}},
  };
  // Relies on consecutive digit key codes: i = 3 gives Alpha0 + 3, the 3 key.
  for (int i = 1; i <= 6; ++i)
    list.push_back({"Action" + std::to_string(i), {static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i)}});
  return list;
}

void SetPlayerButtons() { engine::Input::SetButtons(PlayerButtons()); }

}  // namespace qmgame
