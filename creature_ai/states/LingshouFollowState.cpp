/*
 * Chases the enemy held in GlobalData's curAttackCreatureMinds, reading its position afresh on
 * each Action call, and stops once close. Without an enemy it returns early and leaves the current
 * motion as it is.
 */
#include "creature_ai/states/LingshouFollowState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "creature_ai/triggers/CheckCurAiGwTrigger.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

void LingshouFollowState::Init(CreatureMinds&) { triggers.push_back(std::make_unique<CheckCurAiGwTrigger>()); }
bool LingshouFollowState::Reason(CreatureMinds&) { return true; }

void LingshouFollowState::Action(CreatureMinds& fsm) {
  CreatureMinds* enemy = qmgame::GlobalData::GetInstance().curAttackCreatureMinds.get();
  if (!enemy || !enemy->transform()) return;
  const engine::Vector3 to = enemy->transform()->position();
  const float d = engine::math::Distance(fsm.transform()->position(), to);
  qmgame::QmLog::Info("LingshouFollowState distance is " + qmgame::QmLog::ToText(d));
  // Turning comes before the distance test, so the creature keeps facing the enemy while it
  // stands.
  fsm.FaceTowards(to);
  // With a stopThreshold of 8, it stops below 7 and still runs at exactly 7.
  if (d < stopThreshold - 1) {
    fsm.animatorIdLeFun();
    fsm.stopRun();
    return;
  }
  movementSpeed = 3;
  fsm.animatorRunFun();
  fsm.startRun();
  fsm.MoveAgent(to, 3, 0, nullptr);
}

void LingshouFollowState::StateEnded(CreatureMinds&) {}

}  // namespace CreatureMind
