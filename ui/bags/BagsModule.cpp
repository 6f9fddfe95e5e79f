/*
 * Makes the bag views known to the engine by name. InstallBags runs one block that registers
 * component types under the names scene and template files use, button methods under the names
 * buttons bind, and the dump section. No view is created here; that happens when a scene or
 * template is loaded. The call therefore has to come before the first scene or template that names
 * one of these types.
 */
#include "ui/bags/BagsModule.h"

#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/ui/UiEvent.h"
#include "ui/bags/BagsDump.h"
#include "ui/bags/QmBeiBaoView.h"
#include "ui/bags/QmGwJdInfoView.h"
#include "ui/bags/QmItemBaseView.h"
#include "ui/bags/QmItemInfoView.h"
#include "ui/bags/QmLsUseZbItemView.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/bags/QmLsZbItemView.h"
#include "ui/bags/QmLingshouBaoView.h"
#include "ui/bags/QmLinshouInfoView.h"
#include "ui/bags/QmLsItemView.h"
#include "ui/bags/QmSkillBaoItemView.h"
#include "ui/bags/QmSkillBaoView.h"
#include "ui/bags/QmWpBaoView.h"
#include "ui/bags/QmWpItemView.h"
#include "ui/bags/QmYaopBaoView.h"
#include "ui/bags/QmYpItemView.h"
#include "ui/bags/QmUseZbItemView.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/bags/QmZBDuanZaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "ui/bags/QmZbItemView.h"

namespace qmgame {

void InstallBags() {
  // The flag is a function-local static, so each later call returns without registering again.
  // Callers on other threads wait until the first run has finished; if the block throws, the flag
  // stays unset and the next call starts over.
  static std::once_flag once;
  std::call_once(once, [] {
    using engine::ComponentRegistry;
    using engine::UiMethods;
    // The string is what the files refer to, so renaming a class in C++ must leave it as it is or
    // change those files too.
    ComponentRegistry::Register<QmBeiBaoView>("QmBeiBaoView");
    ComponentRegistry::Register<QmItemBaseView>("QmItemBaseView");
    ComponentRegistry::Register<QmItemInfoView>("QmItemInfoView");
    ComponentRegistry::Register<QmSkillBaoView>("QmSkillBaoView");
    ComponentRegistry::Register<QmSkillBaoItemView>("QmSkillBaoItemView");
    ComponentRegistry::Register<QmWpBaoView>("QmWpBaoView");
    ComponentRegistry::Register<QmWpItemView>("QmWpItemView");
    ComponentRegistry::Register<QmYaopBaoView>("QmYaopBaoView");
    ComponentRegistry::Register<QmYpItemView>("QmYpItemView");
    ComponentRegistry::Register<QmZBBeiBaoView>("QmZBBeiBaoView");
    ComponentRegistry::Register<QmZbItemView>("QmZbItemView");
    ComponentRegistry::Register<QmUseZbItemView>("QmUseZbItemView");
    ComponentRegistry::Register<QmZBInfoView>("QmZBInfoView");
    ComponentRegistry::Register<QmZBDuanZaoView>("QmZBDuanZaoView");
    ComponentRegistry::Register<QmLsZBBeiBaoView>("QmLsZBBeiBaoView");
    ComponentRegistry::Register<QmLsZbItemView>("QmLsZbItemView");
    ComponentRegistry::Register<QmLsUseZbItemView>("QmLsUseZbItemView");
    UiMethods::Register("useZb", &QmZBInfoView::useZb);
    UiMethods::Register("saleZb", &QmZBInfoView::saleZb);
    UiMethods::Register("quxiaZb", &QmZBInfoView::quxiaZb);
    UiMethods::Register("openDuanzaoView", &QmZBInfoView::openDuanzaoView);
    UiMethods::Register("useLsZb", &QmZBInfoView::useLsZb);
    UiMethods::Register("quxiaLsZb", &QmZBInfoView::quxiaLsZb);
    UiMethods::Register("UseZbInfo", &QmZbItemView::UseZbInfo);
    UiMethods::Register("SaleZbInfo", &QmZbItemView::SaleZbInfo);
    UiMethods::Register("SaleZbOkBtn", &QmZbItemView::SaleZbOkBtn);
    // Method names repeat between views: "quxiaZb" is registered for QmZBInfoView, QmUseZbItemView
    // and QmLsUseZbItemView, and "UseZbInfo" for QmZbItemView and QmLsZbItemView. The entries
    // differ in the class named in the method pointer, so a copied line needs both its name and
    // its class checked.
    UiMethods::Register("quxiaZb", &QmUseZbItemView::quxiaZb);
    UiMethods::Register("UseZbInfo", &QmLsZbItemView::UseZbInfo);
    UiMethods::Register("quxiaZb", &QmLsUseZbItemView::quxiaZb);
    UiMethods::Register("duanzhaoZbBtn", &QmZBDuanZaoView::duanzhaoZbBtn);
    UiMethods::Register("setSkillToActive", &QmSkillBaoItemView::setSkillToActive);
    UiMethods::Register("setYpToActive", &QmYpItemView::setYpToActive);
    UiMethods::Register("closeInfoView", &QmItemInfoView::closeInfoView);
    ComponentRegistry::Register<QmLingshouBaoView>("QmLingshouBaoView");
    ComponentRegistry::Register<QmLsItemView>("QmLsItemView");
    ComponentRegistry::Register<QmLinshouInfoView>("QmLinshouInfoView");
    ComponentRegistry::Register<QmGwJdInfoView>("QmGwJdInfoView");
    UiMethods::Register("chanZhanBtn", &QmLinshouInfoView::chanZhanBtn);
    UiMethods::Register("xiuxiBtn", &QmLinshouInfoView::xiuxiBtn);
    UiMethods::Register("goZhuangBeiBtn", &QmLinshouInfoView::goZhuangBeiBtn);
    UiMethods::Register("fangshengBtn", &QmLinshouInfoView::fangshengBtn);
    UiMethods::Register("closeInfoView", &QmLinshouInfoView::closeInfoView);
    UiMethods::Register("editAdd", &QmGwJdInfoView::editAdd);
    UiMethods::Register("editSub", &QmGwJdInfoView::editSub);
    UiMethods::Register("editOk", &QmGwJdInfoView::editOk);
    UiMethods::Register("chongzhiDlg", &QmGwJdInfoView::chongzhiDlg);
    // The section is a callback that runs DescribeBags when it is called, so it shows the scene of
    // that moment and holds no panel in between.
    engine::DumpSections::Add("bags", [] { return DescribeBags(); });
  });
}

}  // namespace qmgame
