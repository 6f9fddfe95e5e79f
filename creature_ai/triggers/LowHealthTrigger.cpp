/*
 * The threshold itself counts as low, so 50 against 50 holds; a missing record does not.
 */
#include "creature_ai/triggers/LowHealthTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool LowHealthTrigger::Evaluate(CreatureMinds& fsm) {
  const auto hp = CurrentHp(fsm);
  return hp && *hp <= healthThreshold;
}

}  // namespace CreatureMind
