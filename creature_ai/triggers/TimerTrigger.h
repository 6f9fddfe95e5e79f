#pragma once
// TimerTrigger: holds once its time has run out (game time), and restarts
// itself each time it held (OnTriggered), also when a later trigger of the
// same state then fails.
//
//   auto t = std::make_unique<TimerTrigger>();
//   t->duration = skill.skillCd;   // first holds skillCd seconds after Init
#include "creature_ai/BaseTrigger.h"

#include <string>

namespace CreatureMind {

class TimerTrigger : public BaseTrigger {
 public:
  float duration = 5;
  float plusOrMinusDuration = 0;
  float timerExpiration = 0;
  std::string DefaultDisplayName() const override { return "Timer"; }
  void Init(qmgame::CreatureMinds& fsm) override;
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
  void OnTriggered() override;
  void Awake() override;
  void ResetTimer();
  void ResetTimer(float time, float forDuration) { timerExpiration = time + forDuration; }
  bool DidTimeExpire(float time) const { return timerExpiration < time; }
};

}  // namespace CreatureMind
