#pragma once
// What a test script needs to act as the player, and the player's part of
// the state dump:
//
//   cast SLOT     use action-bar slot 1-6 as a tap would (life, cooldown and
//                 mana checked), or "cast melee" for the melee strike
//   aim X Y       aim the casts through screen pixel (X, Y), bottom-left origin
//
// Dump sections: "player" (base and live records, statuses, aim point, slot
// cooldowns, the live projectiles, the potions) and "targets" (every
// training dummy).
//
//   qmgame::InstallPlayerScript();   // once at start-up (InstallWorld does it)
namespace qmgame {

void InstallPlayerScript();

}  // namespace qmgame
