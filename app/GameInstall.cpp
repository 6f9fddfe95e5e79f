/*
 * Names the product and its starting scene, then runs the engine's installers ahead of the game's
 * own, which build on them.
 */
#include "app/GameInstall.h"

#include "creature_ai/CreatureAiModule.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Application.h"
#include "engine/core/Runner.h"
#include "engine/input/InputModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "online/OnlineModule.h"
#include "ui/bags/BagsModule.h"
#include "ui/hud/HudModule.h"
#include "ui/panels/PanelsModule.h"
#include "ui/shops/ShopsModule.h"
#include "world/WorldModule.h"
#include "world/scenes/ScenesModule.h"

namespace qmgame {

void InstallGame() {
  engine::Application::SetProductName("qmgame");
  engine::Runner::SetDefaultScene("Start");
  engine::InstallInput();
  engine::InstallPhysics();
  engine::InstallNavigation();
  engine::InstallAnimation();
  // No sound device is asked for here; main does that later, in its window factory, once the
  // window has opened.
  engine::InstallAudio();
  engine::InstallRender();
  engine::InstallUi();
  // The game's own installers start here. The creature benchmark repeats foundation, world,
  // creature AI in this sequence, so a reordering here has to be matched there.
  InstallFoundation();
  InstallWorld();
  InstallCreatureAi();
  InstallScenes();
  InstallHud();
  InstallBags();
  InstallPanels();
  InstallShops();
  InstallOnline();
}

}  // namespace qmgame
