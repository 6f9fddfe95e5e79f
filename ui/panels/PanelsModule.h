#pragma once
// The playing screen's panels (the settings panel) and the dialogue boxes.
//
// InstallPanels() (idempotent) registers their component types for scene and
// template files and the methods their controls bind ("SetQualityLevel",
// "Set_Fog_Effect", "goUserView", "DisplayNextSentence",
// "TriggerFirstLevelDialogue", ...). The settings panel is the template
// "Prefabs/UI/SettingsPanel", placed in "mapUI" and opened by the HUD's 设置.
namespace qmgame {

void InstallPanels();

}  // namespace qmgame
