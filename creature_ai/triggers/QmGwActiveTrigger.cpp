/*
 * Compares current with full health; a creature without a combat record counts as unhurt.
 */
#include "creature_ai/triggers/QmGwActiveTrigger.h"

#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

bool QmGwActiveTrigger::Evaluate(qmgame::CreatureMinds& fsm) {
  return fsm.qmUseZbGwInfo && fsm.qmUseZbGwInfo->curHp < fsm.qmUseZbGwInfo->hp;
}

}  // namespace CreatureMind
