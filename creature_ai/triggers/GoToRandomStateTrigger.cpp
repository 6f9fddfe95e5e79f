/*
 * The condition is met at every check; the choice of target is a weighted draw made only when the
 * transition is carried out, so it can differ each time.
 */
#include "creature_ai/triggers/GoToRandomStateTrigger.h"

#include "creature_ai/BaseState.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/Random.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool GoToRandomStateTrigger::Evaluate(CreatureMinds&) { return true; }

BaseState* GoToRandomStateTrigger::Pick(float roll) const {
  float total = 0;
  for (size_t i = 0; i < states.size(); ++i) total += i < weights.size() ? std::max(0.0f, weights[i]) : 1.0f;
  if (states.empty() || total <= 0) return states.empty() ? nullptr : states.front();
  // The roll is scaled to the sum and walks down the weights: with weights 1 and 3, roll 0.5 gives
  // 2, which passes the first (2 - 1 = 1) and lands in the second.
  float at = roll * total;
  for (size_t i = 0; i < states.size(); ++i) {
    const float w = i < weights.size() ? std::max(0.0f, weights[i]) : 1.0f;
    if (at < w) return states[i];
    at -= w;
  }
  // A roll of exactly 1 uses up the weights without landing, so the last state takes it.
  return states.back();
}

void GoToRandomStateTrigger::ChangeToTransitionState(CreatureMinds& fsm) {
  if (states.empty()) {
    qmgame::QmLog::Warning("The 'Go To Random State Trigger' requires at least 1 possible state!");
    return;
  }
  BaseState* next = Pick(engine::Random::Range(0.0f, 1.0f));
  if (next && next->CanSwitchToState(fsm)) fsm.ChangeActiveState(next);
}

}  // namespace CreatureMind
