/*
 * Turns the creature's combat record into an optional hit point count, so a missing record stays
 * distinct from 0.
 */
#include "creature_ai/triggers/HealthTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

std::optional<float> HealthTrigger::CurrentHp(const CreatureMinds& fsm) {
  if (!fsm.qmUseZbGwInfo) return std::nullopt;
  return static_cast<float>(fsm.qmUseZbGwInfo->curHp);
}

}  // namespace CreatureMind
