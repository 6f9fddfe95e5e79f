/*
 * Only values strictly above the threshold count, so 50 against 50 fails, as does a missing
 * record.
 */
#include "creature_ai/triggers/HighHealthTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool HighHealthTrigger::Evaluate(CreatureMinds& fsm) {
  const auto hp = CurrentHp(fsm);
  return hp && *hp > healthThreshold;
}

}  // namespace CreatureMind
