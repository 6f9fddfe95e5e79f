#pragma once
// Whether the machine is entering `state` in this frame: the state that was
// current before it is another one (from the second frame on, a state that
// stays current is also the previous state).
//
//   if (IsEntering(fsm, this)) enteredAt = engine::Time::time();
#include "creature_ai/CreatureMinds.h"

namespace CreatureMind {

inline bool IsEntering(const qmgame::CreatureMinds& fsm, const BaseState* state) { return fsm.previousState != state; }

}  // namespace CreatureMind
