/*
 * Compares the distance to the player with a threshold taken from GlobalData at construction,
 * which the owner may overwrite afterwards; with no player it does not hold.
 */
#include "creature_ai/triggers/DistancePlayerTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Math.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"

namespace CreatureMind {

DistancePlayerTrigger::DistancePlayerTrigger()
    : distanceThreshold(static_cast<float>(qmgame::GlobalData::GetInstance().lingshouGenDistance)) {}

bool DistancePlayerTrigger::Evaluate(qmgame::CreatureMinds& fsm) {
  engine::Transform* player = fsm.PlayerTransform();
  if (!player) return false;
  const float d = engine::math::Distance(player->position(), fsm.transform()->position());
  // With a threshold of 4, a distance of 4 fails and 4.1 holds.
  if (distanceThreshold < d) {
    qmgame::QmLog::Info("lingshou start point ");
    return true;
  }
  return false;
}

}  // namespace CreatureMind
