#include "creature_ai/CreatureAiModule.h"

#include "creature_ai/CreatureAnimator.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/ComponentRegistry.h"
#include "world/badges/BadgesModule.h"

namespace qmgame {

void InstallCreatureAi() {
  RegisterCreatureAnimator();
  InstallBadges();
  if (!engine::ComponentRegistry::Has("CreatureMinds"))
    engine::ComponentRegistry::Register<CreatureMinds>("CreatureMinds");
}

}  // namespace qmgame
