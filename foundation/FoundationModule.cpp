/*
 * Connects the foundation to the engine in one call: seven component types, the default mixer and
 * a line of controls help.
 */
#include "foundation/FoundationModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runner.h"
#include "foundation/AudioManager.h"
#include "foundation/MainThreadCall.h"
#include "foundation/console/QmDebugConsoleView.h"
#include "foundation/console/TestLog.h"
#include "foundation/save/SaveHelper.h"
#include "foundation/TimerManager.h"

namespace qmgame {

void InstallFoundation() {
  // The text is the name by which scenes and templates refer to the type. It is independent of the
  // C++ class name, so keep it when renaming a class, or data that uses the old name no longer
  // matches.
  engine::ComponentRegistry::Register<TimerManager>("TimerManager");
  engine::ComponentRegistry::Register<AudioManager>("AudioManager");
  engine::ComponentRegistry::Register<MainThreadCall>("MainThreadCall");
  engine::ComponentRegistry::Register<SaveHelper>("SaveHelper");
  engine::ComponentRegistry::Register<QmDebugConsoleView>("QmDebugConsoleView");
  engine::ComponentRegistry::Register<TestLog>("TestLog");
  engine::ComponentRegistry::Register<SavingWrapper>("SavingWrapper");
  engine::AudioSource::SetDefaultMixer("QmAudioMixer");
  engine::Runner::AddControlsHelp(
      "Escape          opens and closes the debug console of the log (three fingers moving together also open it)");
}

}  // namespace qmgame
