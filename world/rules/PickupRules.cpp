/*
 * Turns the result of checkGrant into a toast and a used-up flag without changing the character;
 * the grant itself is left to the caller.
 */
#include "world/rules/PickupRules.h"

namespace qmgame::rules {

PickupOutcome resolvePickup(const BagGrant& grant, const PlayerData& pd, const BagCaps& caps) {
  PickupOutcome out;
  out.result = checkGrant(grant, pd, caps);
  switch (out.result) {
    // Only a full bag returns early; the other results all reach taken = true below.
    case GrantResult::bagFull:
      out.toast = kPickupBagFull;
      out.taken = false;
      return out;
    case GrantResult::known:
      out.toast = kKnownSkill;
      break;
    case GrantResult::empty:
      break;
    case GrantResult::granted:
      out.toast = "获得" + grant.name();
      if (grant.kind == QmDiaoType::yp || grant.kind == QmDiaoType::wp)
        out.toast += " x" + std::to_string(grant.count());
      break;
  }
  out.taken = true;
  return out;
}

}  // namespace qmgame::rules
