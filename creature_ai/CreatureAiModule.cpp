/*
 * Connects creature code to the engine's registries, so that components can be created by name,
 * and supplies the link through which the deployed beast gains cultivation. Its own registrations
 * are guarded by checks, so a repeated call does not replace them.
 */
#include "creature_ai/CreatureAiModule.h"

#include "creature_ai/CreatureAnimator.h"
#include "creature_ai/CreatureBeastLink.h"
#include "creature_ai/CreatureDump.h"
#include "creature_ai/CreatureMinds.h"
#include "creature_ai/animation/AIAnimationStates.h"
#include "creature_ai/animation/AnimatorAnimation.h"
#include "creature_ai/animation/AnimatorPathScript.h"
#include "creature_ai/animation/CharacterAnimator.h"
#include "creature_ai/flight/FlightArea.h"
#include "creature_ai/flight/FlightNavigation.h"
#include "creature_ai/flight/FlightNavigator.h"
#include "engine/core/ComponentRegistry.h"

#include <memory>

namespace qmgame {

void InstallCreatureAi() {
  RegisterCreatureAnimator();
  // A link installed earlier is kept, so a caller can put its own in place before this runs.
  if (!DeployedBeastLink::Get()) DeployedBeastLink::Install(std::make_shared<CreatureBeastLink>());
  RegisterCreatureDump();
  if (!engine::ComponentRegistry::Has("CreatureMinds"))
    engine::ComponentRegistry::Register<CreatureMinds>("CreatureMinds");
  // the optional flight and animation components, by their own names
  if (!engine::ComponentRegistry::Has("FlightNavigator")) {
    using namespace CreatureMind;
    // FlightNavigator stands for the whole group: if that name is already registered, all seven
    // registrations are skipped. The names carry no namespace, so a lookup through ComponentHelper
    // with "CreatureMind" finds them on its second try, the bare name.
    engine::ComponentRegistry::Register<FlightArea>("FlightArea");
    engine::ComponentRegistry::Register<FlightNavigation>("FlightNavigation");
    engine::ComponentRegistry::Register<FlightNavigator>("FlightNavigator");
    engine::ComponentRegistry::Register<AIAnimationStates>("AIAnimationStates");
    engine::ComponentRegistry::Register<CharacterAnimator>("CharacterAnimator");
    engine::ComponentRegistry::Register<AnimatorAnimation>("AnimatorAnimation");
    engine::ComponentRegistry::Register<AnimatorPathScript>("AnimatorPathScript");
  }
}

}  // namespace qmgame
