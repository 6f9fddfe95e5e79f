/*
 * Puts both badge classes into the component registry in one step.
 */
#include "world/badges/BadgesModule.h"

#include "engine/core/ComponentRegistry.h"
#include "world/badges/QmLizhiStateView.h"
#include "world/badges/QmPlayerLizhiStateView.h"

namespace qmgame {

void InstallBadges() {
  // The first name stands for both, since they are registered together.
  if (engine::ComponentRegistry::Has("QmLizhiStateView")) return;
  engine::ComponentRegistry::Register<QmLizhiStateView>("QmLizhiStateView");
  engine::ComponentRegistry::Register<QmPlayerLizhiStateView>("QmPlayerLizhiStateView");
}

}  // namespace qmgame
