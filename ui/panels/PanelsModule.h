#pragma once
// The playing screen's panels (the settings panel) and the dialogue boxes.
//
// The character panel (QmPlayerInfoView with its detail sheet, spirit roots
// and race change: templates "Prefabs/UI/PlayerInfo", "PlayerDetail",
// "LingGengInfo", "ZhuanZhi", placed in the HUD) opens from the player's
// status panel.
//
// InstallPanels() (idempotent) registers their component types for scene and
// template files and the methods their controls bind ("SetQualityLevel",
// "Set_Fog_Effect", "goUserView", "DisplayNextSentence",
// "TriggerFirstLevelDialogue", ...). The settings panel is the template
// "Prefabs/UI/SettingsPanel", placed in "mapUI" and opened by the HUD's 设置.
namespace qmgame {

void InstallPanels();

}  // namespace qmgame
