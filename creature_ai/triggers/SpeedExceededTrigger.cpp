/*
 * Estimates speed from each target's position now and the one stored at the previous evaluation,
 * then replaces the stored set, so a target must be seen in two evaluations running before it can
 * count.
 */
#include "creature_ai/triggers/SpeedExceededTrigger.h"

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/states/SeekState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace CreatureMind {

using qmgame::CreatureMinds;

bool SpeedExceededTrigger::Evaluate(CreatureMinds& fsm) {
  const float now = engine::Time::time();
  // The first evaluation has no earlier time, so dt is 0 and no target is judged.
  const float dt = lastTime_ < 0 ? 0 : now - lastTime_;
  lastTime_ = now;
  std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> seen;
  engine::Transform* fast = nullptr;
  const engine::Vector3 here = fsm.transform()->position();
  for (const auto& ref : finder().GetTransforms()) {
    engine::Transform* t = ref.get();
    if (!t) continue;
    const engine::Vector3 p = t->position();
    seen.emplace_back(ref, p);
    // The position is stored before these skips, so a target passed over now can still be measured
    // next time.
    if (dt <= 0 || fast || engine::math::Distance(p, here) > maxDistanceFromAI) continue;
    for (const auto& [was, at] : last_)
      if (was.get() == t && engine::math::Distance(p, at) / dt > speedThreshold) fast = t;
  }
  last_ = std::move(seen);
  if (fast && setSeekTarget && seekState) seekState->seekTarget = fast;
  return fast != nullptr;
}

}  // namespace CreatureMind
