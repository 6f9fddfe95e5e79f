/*
 * Measures to the enemy shared through GlobalData on each evaluation and is false without one; at
 * distance 9.9 it holds, at 10 it does not.
 */
#include "creature_ai/triggers/CheckCurAiGwTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Math.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

bool CheckCurAiGwTrigger::Evaluate(qmgame::CreatureMinds& fsm) {
  qmgame::CreatureMinds* enemy = qmgame::GlobalData::GetInstance().curAttackCreatureMinds.get();
  if (!enemy) return false;
  return engine::math::Distance(fsm.transform()->position(), enemy->transform()->position()) < 10;
}

}  // namespace CreatureMind
