#pragma once
// KeyUpTrigger ("Key Up"): holds in the frame in which key (E) went up.
#include "creature_ai/BaseTrigger.h"
#include "engine/input/Input.h"

namespace CreatureMind {

class KeyUpTrigger : public BaseTrigger {
 public:
  engine::KeyCode key = engine::KeyCode::E;

  std::string DefaultDisplayName() const override { return "Key Up"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
