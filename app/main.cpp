// qmgame: the game executable. `qmgame --help` lists the options and the
// script actions.
#include <memory>
#include <string>

#include "creature_ai/CreatureAiModule.h"
#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/input/InputModule.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/GameWindow.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "foundation/FoundationModule.h"
#include "ui/hud/HudModule.h"
#include "world/WorldModule.h"
#include "world/scenes/ScenesModule.h"

int main(int argc, char** argv) {
  engine::Application::SetProductName("qmgame");
  engine::Runner::SetDefaultScene("Start");
  engine::InstallInput();
  engine::InstallPhysics();
  engine::InstallNavigation();
  engine::InstallAnimation();
  engine::InstallAudio();
  engine::InstallRender();
  engine::InstallUi();
  qmgame::InstallFoundation();
  qmgame::InstallWorld();
  qmgame::InstallCreatureAi();
  qmgame::InstallScenes();
  qmgame::InstallHud();
  // A windowed run opens the window and the sound device; headless runs keep
  // the silent, recording audio output.
  engine::Runner::SetWindowFactory([](const engine::RunOptions& o, std::string* err) -> std::unique_ptr<engine::Window> {
    auto window = engine::GameWindow::Open(o, err);
    if (!window) return nullptr;
    std::string audioError;
    if (!engine::AudioSystem::Get().OpenDevice(&audioError))
      engine::Log::Warning("Audio: no sound device (" + audioError + "); playing silently");
    return window;
  });
  return engine::Runner::Main(argc, argv);
}
