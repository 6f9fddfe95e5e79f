/*
 * Finds the first tagged object heard above a level, not the loudest, and can pass it to a seek
 * state.
 */
#include "creature_ai/triggers/AudioTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/SeekState.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

float AudioTrigger::RollOff(float distance) const {
  // With minDistance 1, a source at 4 is heard at 0.25; volume 0.5 then gives 0.125, above the
  // default level 0.1.
  if (distance > maxDistance) return 0;
  if (distance <= minDistance) return 1;
  return minDistance / distance;
}

bool AudioTrigger::Evaluate(CreatureMinds& fsm) {
  const engine::Vector3 here = fsm.transform()->position();
  for (const auto& ref : finder().GetTransforms()) {
    engine::Transform* t = ref.get();
    if (!t || !t->gameObject()) continue;
    const float d = engine::math::Distance(t->position(), here);
    // Child sources count too, but with the distance of the tagged object itself.
    for (auto* source : t->gameObject()->GetComponentsInChildren<engine::AudioSource>()) {
      if (!source->isPlaying() || source->volume() * RollOff(d) <= volumeTriggerLevel) continue;
      if (setSeekTarget && seekState) seekState->seekTarget = t;
      return true;
    }
  }
  return false;
}

}  // namespace CreatureMind
