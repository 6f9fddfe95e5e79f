#include "creature_ai/CreatureAiModule.h"

#include "creature_ai/CreatureAnimator.h"

namespace qmgame {

void InstallCreatureAi() { RegisterCreatureAnimator(); }

}  // namespace qmgame
