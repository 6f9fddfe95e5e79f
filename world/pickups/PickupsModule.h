#pragma once
// Registers the world pick-ups (QmItemWuping, QmItemDiaoLuo, QmItemZb,
// QmItemJn, QmItemWp) for scene and template files, and the state dump's
// "pickups" section: every pick-up lying in the world, with what it holds;
// and the script action "walkto" (PickupScript.h).
// Idempotent; InstallWorld calls it.
namespace qmgame {

void InstallPickups();

}  // namespace qmgame
