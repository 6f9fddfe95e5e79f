#include "creature_ai/CreatureAiModule.h"

#include "creature_ai/CreatureAnimator.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/ComponentRegistry.h"

namespace qmgame {

void InstallCreatureAi() {
  RegisterCreatureAnimator();
  if (!engine::ComponentRegistry::Has("CreatureMinds"))
    engine::ComponentRegistry::Register<CreatureMinds>("CreatureMinds");
}

}  // namespace qmgame
