/*
 * Start-up wiring that ties the names written in scene and template files to the C++ types and
 * methods behind them. Component types go into the engine's ComponentRegistry and the methods that
 * UI events call go into UiMethods, while badges, pickups, the player animator and the player
 * script are handed to their own install functions. It runs straight through in one call, which
 * has to come before any scene or template using these names is loaded.
 */
#include "world/WorldModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiEvent.h"
#include "world/badges/BadgesModule.h"
#include "world/combat/QmBulletComponent.h"
#include "world/npc/Portal.h"
#include "world/npc/QmNpcMgrView.h"
#include "world/npc/QmNpcView.h"
#include "world/npc/QmPlayerStartPos.h"
#include "world/combat/TrainingDummy.h"
#include "world/pickups/PickupsModule.h"
#include "world/player/BasicBehaviour.h"
#include "world/player/MoveBehaviour.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerButtons.h"
#include "world/player/PlayerControl.h"
#include "world/player/PlayerScript.h"
#include "world/player/PracticeGround.h"
#include "world/player/QmWaterSwimControl.h"
#include "world/player/SwimBehaviour.h"
#include "world/player/ThirdPersonOrbitCamBasic.h"
#include "world/spawn/QmFightGwCreator.h"
#include "world/spawn/QmGwCreator.h"
#include "world/spawn/QmGwOneHuanCreator.h"
#include "world/spawn/QmGwOneTimeCreator.h"
#include "world/spawn/QmZwCreator.h"

namespace qmgame {

// The strings are the contract with the data files: a class can be renamed freely in C++, but
// changing its string here breaks the files that name it.
void InstallWorld() {
  engine::ComponentRegistry::Register<PlayerControl>("PlayerControl");
  engine::ComponentRegistry::Register<QmNpcView>("QmNpcView");
  engine::ComponentRegistry::Register<QmNpcMgrView>("QmNpcMgrView");
  engine::ComponentRegistry::Register<QmPlayerStartPos>("QmPlayerStartPos");
  engine::ComponentRegistry::Register<Portal>("Portal");
  engine::ComponentRegistry::Register<QmBulletComponent>("QmBulletComponent");
  engine::ComponentRegistry::Register<TrainingDummy>("TrainingDummy");
  engine::ComponentRegistry::Register<PracticeGround>("PracticeGround");
  RegisterPlayerAnimator();
  SetPlayerButtons();
  InstallBadges();
  // Movement, swimming and the orbit camera.
  engine::ComponentRegistry::Register<BasicBehaviour>("BasicBehaviour");
  engine::ComponentRegistry::Register<MoveBehaviour>("MoveBehaviour");
  engine::ComponentRegistry::Register<SwimBehaviour>("SwimBehaviour");
  engine::ComponentRegistry::Register<QmWaterSwimControl>("QmWaterSwimControl");
  engine::ComponentRegistry::Register<ThirdPersonOrbitCamBasic>("ThirdPersonOrbitCamBasic");
  // Bound as member functions, so a call needs a BasicBehaviour or MoveBehaviour instance to run
  // on; the name given here is what a UI event must spell.
  engine::UiMethods::Register("setSprint", &BasicBehaviour::setSprint);
  engine::UiMethods::Register("PhoneJump", &MoveBehaviour::PhoneJump);
  engine::UiMethods::Register("PhoneJumpEnd", &MoveBehaviour::PhoneJumpEnd);
  // The spawners of the map scenes.
  engine::ComponentRegistry::Register<QmGwCreator>("QmGwCreator");
  engine::ComponentRegistry::Register<QmGwOneTimeCreator>("QmGwOneTimeCreator");
  engine::ComponentRegistry::Register<QmGwOneHuanCreator>("QmGwOneHuanCreator");
  engine::ComponentRegistry::Register<QmZwCreator>("QmZwCreator");
  engine::ComponentRegistry::Register<QmFightGwCreator>("QmFightGwCreator");
  InstallPickups();
  InstallPlayerScript();
}

}  // namespace qmgame
