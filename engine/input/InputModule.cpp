/*
 * Brings up the input system, then registers its script actions unless "key" is already there.
 */
#include "engine/input/InputModule.h"

#include "engine/core/ScriptPlayer.h"
#include "engine/input/Input.h"

namespace engine {

void InstallInput() {
  Input::EnsureSystem();
  if (!ScriptPlayer::HasAction("key")) Input::RegisterScriptActions();
}

}  // namespace engine
