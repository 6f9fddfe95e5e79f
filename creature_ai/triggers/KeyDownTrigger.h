#pragma once
// KeyDownTrigger ("Key Down"): holds in the frame in which key (E) went down.
#include "creature_ai/BaseTrigger.h"
#include "engine/input/Input.h"

namespace CreatureMind {

class KeyDownTrigger : public BaseTrigger {
 public:
  engine::KeyCode key = engine::KeyCode::E;

  std::string DefaultDisplayName() const override { return "Key Down"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
