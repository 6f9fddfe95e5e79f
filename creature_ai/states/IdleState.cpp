/*
 * Keeps a creature standing: Init starts its audio, Action repeats the idle animation and the
 * stop, and Reason accepts without a condition, as a fallback has to.
 */
#include "creature_ai/states/IdleState.h"

#include "creature_ai/CreatureMinds.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

IdleState::IdleState() { qmgame::QmLog::Info("IdleState con"); }

void IdleState::Init(qmgame::CreatureMinds& fsm) {
  creatureMinds = &fsm;
  qmgame::QmLog::Info("idle state is init");
  fsm.PlayAudio();
}

bool IdleState::Reason(qmgame::CreatureMinds&) { return true; }

void IdleState::Action(qmgame::CreatureMinds& fsm) {
  fsm.animatorIdLeFun();
  fsm.stopRun();
}

void IdleState::StateEnded(qmgame::CreatureMinds&) {}

}  // namespace CreatureMind
