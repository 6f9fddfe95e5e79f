/*
 * Reconfigures GoBackState through its constructor alone; the threshold must be set before Init,
 * which copies it into the distance trigger.
 */
#include "creature_ai/states/GoBackPlayerState.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/StateEntry.h"
#include "engine/core/Time.h"
#include "foundation/QmLog.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

GoBackPlayerState::GoBackPlayerState() {
  qmgame::QmLog::Info("GoBackPlayerState con");
  returnThreshold = 20;
  returnSpeed = 6;
  healsOnTheWay = false;
}

}  // namespace CreatureMind
