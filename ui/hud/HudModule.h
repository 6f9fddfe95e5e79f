#pragma once
// The playing screen's HUD: toasts, the confirm dialog, floating combat
// numbers, status panels, the action bar, the HUD buttons and labels.
//
// InstallHud() (idempotent) registers the HUD's component types for scene and
// template files and the methods their buttons bind ("okBtn", "cancelBtn", ...),
// installs the HUD as the game's message outlet (HudMessageOutlet) and adds
// the "hud" section of the state dump (HudDump.h); it installs the bags too
// (ui/bags/BagsModule.h) and the shops (ui/shops/ShopsModule.h), whose panels
// the HUD template holds.
// The HUD itself is the template "Prefabs/UI/Hud", placed in "mapUI".
namespace qmgame {

void InstallHud();

}  // namespace qmgame
