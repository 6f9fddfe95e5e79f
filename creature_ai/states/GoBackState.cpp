#include "creature_ai/states/GoBackState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "creature_ai/triggers/DistanceStartTrigger.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

GoBackState::GoBackState() {
  qmgame::QmLog::Info("GoBackState con");
  returnThreshold = static_cast<float>(qmgame::GlobalData::GetInstance().gwGobackDistance);
}

void GoBackState::Init(CreatureMinds& fsm) {
  qmgame::QmLog::Info("GoBackState InitState");
  startPosition = fsm.transform()->position();
  auto far = std::make_unique<DistanceStartTrigger>();
  far->startPosition = startPosition;
  far->distanceThreshold = returnThreshold;
  triggers.push_back(std::move(far));
}

bool GoBackState::Reason(CreatureMinds&) { return true; }
void GoBackState::PlayAnimation(CreatureMinds& fsm) { fsm.animatorRunFun(); }

void GoBackState::Action(CreatureMinds& fsm) {
  isLock = true;
  movementSpeed = returnSpeed;
  PlayAnimation(fsm);
  fsm.startRun();
  fsm.FaceTowards(startPosition);
  fsm.MoveAgent(startPosition, returnSpeed, 0, nullptr);
  // Healing starts once per return: its timer heals for 10 s on its own.
  if (healsOnTheWay && IsEntering(fsm, this)) fsm.goBackState();
}

// The lock holds the choice until the creature is within 2 of home; the
// flag itself is cleared by the state's end.
bool GoBackState::checkLock(CreatureMinds& fsm) {
  return isLock && engine::math::Distance(fsm.transform()->position(), startPosition) > 2;
}

void GoBackState::StateEnded(CreatureMinds&) { isLock = false; }

}  // namespace CreatureMind
