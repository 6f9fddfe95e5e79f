#pragma once
// The TimerManager of a HUD widget's own object, taken on first use and added
// when the scene left it out, so that a widget used before its Start (or laid
// out without one) still gets its timers.
//
//   TimerManager* timers = OwnTimers(*this, timerManager);
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/TimerManager.h"

namespace qmgame {

inline TimerManager* OwnTimers(engine::Component& owner, engine::Ref<TimerManager>& cached) {
  if (!cached && owner.gameObject()) {
    cached = owner.gameObject()->GetComponent<TimerManager>();
    if (!cached) cached = owner.gameObject()->AddComponent<TimerManager>();
  }
  return cached.get();
}

}  // namespace qmgame
