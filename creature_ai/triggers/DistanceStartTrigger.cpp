/*
 * Tells when a creature has strayed too far from its start, height included; exactly at the
 * threshold it does not hold.
 */
#include "creature_ai/triggers/DistanceStartTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

// The threshold is read once here, so later changes to gwGobackDistance do not reach existing
// triggers.
DistanceStartTrigger::DistanceStartTrigger()
    : distanceThreshold(static_cast<float>(qmgame::GlobalData::GetInstance().gwGobackDistance)) {}

bool DistanceStartTrigger::Evaluate(CreatureMinds& fsm) {
  if (engine::math::Distance(fsm.transform()->position(), startPosition) <= distanceThreshold) return false;
  qmgame::QmLog::Info("back start point ");
  return true;
}

}  // namespace CreatureMind
