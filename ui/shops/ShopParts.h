#pragma once
// Small pieces the shop panels and the bag popups of this folder share: the
// toast through the game's message outlet (what the player controller's own
// toast does) and the player controller, found by type when not held.
//
//   shops::Toast("购买成功");
//   if (PlayerControl* p = shops::Player(playerControl)) p->DrinkPro(name);
#include <string>

#include "engine/core/Ref.h"

namespace qmgame {
class PlayerControl;
}

namespace qmgame::shops {

// An empty text shows nothing.
void Toast(const std::string& text);

// `held`, or the scene's player controller (kept in `held`).
PlayerControl* Player(engine::Ref<PlayerControl>& held);

}  // namespace qmgame::shops
