/*
 * Stores the moment of expiry as game time plus duration: started at 10 with 6, it holds once time
 * passes 16. Init reads duration, so set it before.
 */
#include "creature_ai/triggers/TimerTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

void TimerTrigger::Init(qmgame::CreatureMinds& fsm) {
  creatureMinds = &fsm;
  ResetTimer();
}

bool TimerTrigger::Evaluate(qmgame::CreatureMinds&) { return DidTimeExpire(engine::Time::time()); }

void TimerTrigger::OnTriggered() {
  qmgame::QmLog::Info("timer OnTriggered");
  ResetTimer();
}

void TimerTrigger::Awake() { ResetTimer(); }

void TimerTrigger::ResetTimer() { ResetTimer(engine::Time::time(), duration); }

}  // namespace CreatureMind
