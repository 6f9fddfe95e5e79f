#include "world/WorldModule.h"

#include "engine/core/ComponentRegistry.h"
#include "world/badges/BadgesModule.h"
#include "world/combat/QmBulletComponent.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerButtons.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

void InstallWorld() {
  engine::ComponentRegistry::Register<PlayerControl>("PlayerControl");
  engine::ComponentRegistry::Register<QmBulletComponent>("QmBulletComponent");
  RegisterPlayerAnimator();
  SetPlayerButtons();
  InstallBadges();
}

}  // namespace qmgame
