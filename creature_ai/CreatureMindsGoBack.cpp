// The controller's healing on the way home, used by GoBackState (declared
// in CreatureMinds.h under "services for the states").
#include <algorithm>

#include "creature_ai/CreatureMinds.h"
#include "creature_ai/CreatureOutlets.h"
#include "foundation/Timer.h"
#include "foundation/TimerManager.h"

namespace qmgame {

void CreatureMinds::goBackState() {
  if (TimerManager* timers = timerManager.get()) {
    engine::Ref<CreatureMinds> self = this;
    timers->AddTimer(std::make_shared<Timer>(
        "GoBackAddGwHp", 1.0f, 10,
        [self](int32_t tick) {
          if (CreatureMinds* m = self.get()) m->GoBackAddGwHp(tick);
        },
        0));
  }
  if (aiType == AiType::gw) CreatureOutlets::Get().hideTargetPanel();
}

void CreatureMinds::GoBackAddGwHp(int32_t /*tick*/) {
  if (!qmUseZbGwInfo || deathHandled_) return;
  QmGwInfo& c = *qmUseZbGwInfo;
  c.curHp = static_cast<int32_t>(std::min<int64_t>(c.hp, static_cast<int64_t>(c.curHp) + c.hp / 10));
  setCurHp(c);
}

}  // namespace qmgame
