// qmgame: the game executable. `qmgame --help` lists the options and the
// script actions.
#include <memory>
#include <string>

#include "app/GameInstall.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/render/GameWindow.h"

int main(int argc, char** argv) {
  qmgame::InstallGame();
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
