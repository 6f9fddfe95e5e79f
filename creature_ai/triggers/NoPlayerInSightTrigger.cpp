/*
 * Keeps a deadline in game time: the first call, say at 12 s with a wait of 1, sets it to 13 s,
 * and later calls compare the clock with it.
 */
#include "creature_ai/triggers/NoPlayerInSightTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Time.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool NoPlayerInSightTrigger::Evaluate(CreatureMinds&) {
  const float now = engine::Time::time();
  if (!waiting_) {
    waiting_ = true;
    until_ = now + triggerAfterTime;
    return false;
  }
  return now >= until_;
}

}  // namespace CreatureMind
