#include "creature_ai/triggers/TimerTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

void TimerTrigger::Init(qmgame::CreatureMinds& fsm) {
  creatureMinds = &fsm;
  timerExpiration = engine::Time::time() + duration;
}

bool TimerTrigger::Evaluate(qmgame::CreatureMinds&) { return timerExpiration < engine::Time::time(); }

void TimerTrigger::OnTriggered() {
  qmgame::QmLog::Info("timer OnTriggered");
  timerExpiration = engine::Time::time() + duration;
}

void TimerTrigger::Awake() { ResetTimer(); }

void TimerTrigger::ResetTimer() { timerExpiration = engine::Time::time() + duration; }

}  // namespace CreatureMind
