#pragma once
// Small pieces the shop panels and the bag popups of this folder share: the
// toast through the player controller (or the HUD's outlet while there is
// none) and the player controller, found by type when not held.
//
//   shops::Toast(playerControl, "购买成功");
#include <string>

#include "engine/core/Ref.h"

namespace qmgame {
class PlayerControl;
}

namespace qmgame::shops {

// An empty text shows nothing.
void Toast(const engine::Ref<PlayerControl>& player, const std::string& text);

// `held`, or the scene's player controller (kept in `held`).
PlayerControl* Player(engine::Ref<PlayerControl>& held);

}  // namespace qmgame::shops
