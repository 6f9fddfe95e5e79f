#pragma once
// What taking a world pick-up does: the grant (BagGrants.h), the toast, and
// whether the pick-up is used up (saved, the pick-up motion, destroyed) or
// stays where it lies.
//
//   const rules::PickupOutcome out = rules::resolvePickup(grant, *pd, rules::gameCaps());
//   if (out.taken) { rules::applyGrant(grant, *pd, caps); save(); destroy(); }
//
// Rules (toasts exactly as the player sees them):
// - equipment: "获得" + name; with a full equipment bag "装备背包已满" and the
//   pick-up stays (nothing granted, nothing saved);
// - skill: "获得" + name, or "已有技能" for a known skill (used up all the same);
// - potion and item: "获得" + name + " x" + the pick-up's count;
// - an empty pick-up (no record) grants nothing, shows nothing, and is used up.
#include <string>

#include "world/rules/BagGrants.h"

namespace qmgame::rules {

struct PickupOutcome {
  GrantResult result = GrantResult::empty;
  bool taken = false;  // used up: grant, save, motion, destroy
  std::string toast;   // "" shows nothing
};

inline constexpr const char* kPickupBagFull = "装备背包已满";
inline constexpr const char* kKnownSkill = "已有技能";

PickupOutcome resolvePickup(const BagGrant& grant, const PlayerData& pd, const BagCaps& caps);

}  // namespace qmgame::rules
