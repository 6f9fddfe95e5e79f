/*
 * Puts the creature animator, beast link, state dump and controller component into their
 * registries.
 */
#include "creature_ai/CreatureAiModule.h"

#include "creature_ai/CreatureAnimator.h"
#include "creature_ai/CreatureBeastLink.h"
#include "creature_ai/CreatureDump.h"
#include "creature_ai/CreatureMinds.h"
#include "engine/core/ComponentRegistry.h"

#include <memory>

namespace qmgame {

void InstallCreatureAi() {
  RegisterCreatureAnimator();
  // A link that is already installed stays in place; the component check below works the same way.
  if (!DeployedBeastLink::Get()) DeployedBeastLink::Install(std::make_shared<CreatureBeastLink>());
  RegisterCreatureDump();
  if (!engine::ComponentRegistry::Has("CreatureMinds"))
    engine::ComponentRegistry::Register<CreatureMinds>("CreatureMinds");
}

}  // namespace qmgame
