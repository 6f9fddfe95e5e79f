#include "foundation/FoundationModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/AudioManager.h"
#include "foundation/MainThreadCall.h"
#include "foundation/console/QmDebugConsoleView.h"
#include "foundation/console/TestLog.h"
#include "foundation/save/SaveHelper.h"
#include "foundation/TimerManager.h"

namespace qmgame {

void InstallFoundation() {
  engine::ComponentRegistry::Register<TimerManager>("TimerManager");
  engine::ComponentRegistry::Register<AudioManager>("AudioManager");
  engine::ComponentRegistry::Register<MainThreadCall>("MainThreadCall");
  engine::ComponentRegistry::Register<SaveHelper>("SaveHelper");
  engine::ComponentRegistry::Register<QmDebugConsoleView>("QmDebugConsoleView");
  engine::ComponentRegistry::Register<TestLog>("TestLog");
  engine::ComponentRegistry::Register<SavingWrapper>("SavingWrapper");
  engine::AudioSource::SetDefaultMixer("QmAudioMixer");
}

}  // namespace qmgame
