/*
 * Gives the panels and popups of this folder one route to the message tip and one cached lookup of
 * the player controller.
 */
#include "ui/shops/ShopParts.h"

#include "engine/core/Engine.h"
#include "world/player/MessageOutlet.h"
#include "world/player/PlayerControl.h"

namespace qmgame::shops {

void Toast(const std::string& text) {
  if (!text.empty()) MessageOutlet::Get().showMessageTip(text);
}

// The caller's reference is filled in place; null comes back when the scene has no controller.
PlayerControl* Player(engine::Ref<PlayerControl>& held) {
  if (!held) held = engine::FindObjectOfType<PlayerControl>();
  return held.get();
}

}  // namespace qmgame::shops
