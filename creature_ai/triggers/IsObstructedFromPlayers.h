#pragma once
// IsObstructedFromPlayers ("Is Obstructed From Players"): holds when a ray from
// the creature's sight position toward a tagged object (at most
// maximumCheckDistance) meets something else first.
#include "creature_ai/BaseTrigger.h"

namespace CreatureMind {

class IsObstructedFromPlayers : public BaseTrigger {
 public:
  float maximumCheckDistance = 100;

  std::string DefaultDisplayName() const override { return "Is Obstructed From Players"; }
  bool Evaluate(qmgame::CreatureMinds& fsm) override;
};

}  // namespace CreatureMind
