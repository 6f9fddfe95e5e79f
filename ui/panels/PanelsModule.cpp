/*
 * Connects the panels to the rest of the program by name and by number. InstallPanels registers
 * component types and the methods that scene controls can call, sets the openers used for NPCs and
 * adds the settings section to the state dump. The openers and the dump section are functions run
 * later, so they need no panel to exist at installation.
 */
#include "ui/panels/PanelsModule.h"

#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/ui/UiEvent.h"
#include "ui/panels/DialogueManager.h"
#include "ui/panels/DialogueManagerHistoryScene.h"
#include "ui/panels/DialogueTrigger.h"
#include "ui/panels/DialogueTriggerHistoryScene.h"
#include "ui/panels/PanelsDump.h"
#include "ui/panels/QmGameSettingsHelper.h"
#include "engine/core/Engine.h"
#include "foundation/QmLog.h"
#include "ui/panels/QmChuansView.h"
#include "ui/panels/QmNpcDialogBox.h"
#include "ui/panels/QmXmvDialogView.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmShopBaoView.h"
#include "world/npc/NpcPanels.h"
#include "ui/panels/QmFightItemView.h"
#include "ui/panels/QmFightView.h"
#include "ui/panels/QmLingGengInfoView.h"
#include "ui/panels/QmPhoneSettingView.h"
#include "ui/panels/QmPlayerDetailView.h"
#include "ui/panels/QmPlayerInfoView.h"
#include "ui/panels/QmZhuanZhiView.h"

namespace qmgame {
namespace {

// Shows the host scene's panel of type T, if it has one.
template <class T>
void ShowPanel(const char* what) {
  // The panel is looked up on every call and no pointer is kept, so a change of scene leaves
  // nothing stale here. The text in what serves only the warning.
  if (auto* panel = engine::FindObjectOfType<T>(true))
    panel->Show();
  else
    QmLog::Warning(std::string("no ") + what + " panel in the host scene");
}

void SetNpcOpeners() {
  // The number is the key an opener is stored under, so reordering the numbers changes which panel
  // each one opens. This one does not go through ShowPanel because the guide opens with
  // showXmvView instead of Show.
  NpcPanels::Set(0, [] {
    if (auto* guide = engine::FindObjectOfType<QmXmvDialogView>(true))
      guide->showXmvView();
    else
      QmLog::Warning("no guide panel in the host scene");
  });
  // The two shop panels are only opened here; InstallPanels does not register their types, as it
  // does for the guide, teleport and arena panels.
  NpcPanels::Set(1, [] { ShowPanel<QmShopBaoView>("shop"); });
  NpcPanels::Set(2, [] { ShowPanel<QmMishiShopBaoView>("secret shop"); });
  NpcPanels::Set(3, [] { ShowPanel<QmChuansView>("teleport"); });
  NpcPanels::Set(4, [] { ShowPanel<QmFightView>("arena"); });
}

}  // namespace

void InstallPanels() {
  static std::once_flag once;
  // Later calls return without registering anything again, and a call made meanwhile on another
  // thread waits until the first has finished. If the function throws, the flag stays unset and
  // the next call runs the whole list from the top.
  std::call_once(once, [] {
    using engine::ComponentRegistry;
    using engine::UiMethods;
    // The string is a key of its own, not derived from the class. Renaming a class leaves it as it
    // is, while changing the string breaks whatever looks the type up by its old name.
    ComponentRegistry::Register<QmGameSettingsHelper>("QmGameSettingsHelper");
    ComponentRegistry::Register<QmPhoneSettingView>("QmPhoneSettingView");
    ComponentRegistry::Register<DialogueManager>("DialogueManager");
    ComponentRegistry::Register<DialogueManagerHistoryScene>("DialogueManagerHistoryScene");
    ComponentRegistry::Register<DialogueTrigger>("DialogueTrigger");
    ComponentRegistry::Register<DialogueTriggerHistoryScene>("DialogueTriggerHistoryScene");
    ComponentRegistry::Register<StartAdventure>("StartAdventure");
    ComponentRegistry::Register<QmFightView>("QmFightView");
    ComponentRegistry::Register<QmChuansView>("QmChuansView");
    ComponentRegistry::Register<QmXmvDialogView>("QmXmvDialogView");
    ComponentRegistry::Register<QmNpcDialogBox>("QmNpcDialogBox");
    SetNpcOpeners();
    // These strings are the "method" names in scene bindings, so a changed one must be changed in
    // the scenes as well.
    UiMethods::Register("goZhuxianMapBtn", &QmChuansView::goZhuxianMapBtn);
    UiMethods::Register("goFubenMapBtn", &QmChuansView::goFubenMapBtn);
    UiMethods::Register("closeView", &QmChuansView::closeView);
    ComponentRegistry::Register<QmFightItemView>("QmFightItemView");
    // closeInfoView belongs to the arena panel, while closeView above belongs to the teleport
    // panel; the names are close but the targets differ.
    UiMethods::Register("closeInfoView", &QmFightView::closeInfoView);
    UiMethods::Register("fightBtn", &QmFightItemView::fightBtn);
    UiMethods::Register("SetQualityLevel", &QmGameSettingsHelper::SetQualityLevel);
    UiMethods::Register("SetBgmLevel", &QmGameSettingsHelper::SetBgmLevel);
    UiMethods::Register("SetAudioLevel", &QmGameSettingsHelper::SetAudioLevel);
    UiMethods::Register("Set_Dynamic_Resolution", &QmGameSettingsHelper::Set_Dynamic_Resolution);
    UiMethods::Register("Set_Fog_Effect", &QmGameSettingsHelper::Set_Fog_Effect);
    UiMethods::Register("Set_HDR", &QmGameSettingsHelper::Set_HDR);
    UiMethods::Register("goUserView", &QmGameSettingsHelper::goUserView);
    UiMethods::Register("UnloadSceneAsync", &QmGameSettingsHelper::UnloadSceneAsync);
    // The same name is registered again below for DialogueManagerHistoryScene. The two classes
    // share only the Behaviour base, so neither entry can stand in for the other.
    UiMethods::Register("DisplayNextSentence", &DialogueManager::DisplayNextSentence);
    // A control bound to this closes the box with sentences still queued. StartDialogue drops
    // them, but ContinueDialogue would show them first.
    UiMethods::Register("EndDialogue", &DialogueManager::EndDialogue);
    UiMethods::Register("DisplayNextSentence", &DialogueManagerHistoryScene::DisplayNextSentence);
    UiMethods::Register("TriggerFirstLevelDialogue", &DialogueTriggerHistoryScene::TriggerFirstLevelDialogue);
    ComponentRegistry::Register<QmPlayerInfoView>("QmPlayerInfoView");
    ComponentRegistry::Register<QmPlayerDetailView>("QmPlayerDetailView");
    ComponentRegistry::Register<QmLingGengInfoView>("QmLingGengInfoView");
    ComponentRegistry::Register<QmZhuanZhiView>("QmZhuanZhiView");
    UiMethods::Register("editAdd", &QmPlayerInfoView::editAdd);
    UiMethods::Register("editSub", &QmPlayerInfoView::editSub);
    UiMethods::Register("editOk", &QmPlayerInfoView::editOk);
    UiMethods::Register("chongzhiDlg", &QmPlayerInfoView::chongzhiDlg);
    UiMethods::Register("zhuanZhiBtn", &QmPlayerInfoView::zhuanZhiBtn);
    UiMethods::Register("showDetailBtn", &QmPlayerInfoView::showDetailBtn);
    UiMethods::Register("showLingGengBtn", &QmPlayerInfoView::showLingGengBtn);
    UiMethods::Register("showZhuanZhiView", &QmPlayerInfoView::showZhuanZhiView);
    UiMethods::Register("chongZhiLingGengBtn", &QmLingGengInfoView::chongZhiLingGengBtn);
    UiMethods::Register("detailLingGengBtn", &QmLingGengInfoView::detailLingGengBtn);
    UiMethods::Register("showText", &QmZhuanZhiView::showText);
    // Passes a function, not a finished value, so the settings are read when the section is asked
    // for.
    engine::DumpSections::Add("settings", [] { return DescribeSettings(); });
  });
}

}  // namespace qmgame
