#pragma once
// GoBackPlayerState ("GoBackPlayerState"): GoBackState with the threshold 20
// and the speed 6, without healing.
#include "creature_ai/states/GoBackState.h"

namespace CreatureMind {

class GoBackPlayerState : public GoBackState {
 public:

  std::string DefaultDisplayName() const override { return "GoBackPlayerState"; }
  GoBackPlayerState();
};

}  // namespace CreatureMind
