#pragma once
namespace qmgame {

// Registers the badge components with the engine (QmLizhiStateView,
// QmPlayerLizhiStateView). Idempotent; call before templates naming them load.
void InstallBadges();

}  // namespace qmgame
