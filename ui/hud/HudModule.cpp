/*
 * Ties the names used in scene and template files to component types and button methods, then
 * hooks the HUD into the message outlet and the state dump. That part runs once per process, while
 * the bag and shop installs are called every time. No widget is created here.
 */
#include "ui/hud/HudModule.h"

#include <memory>
#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/ui/UiEvent.h"
#include "ui/bags/BagsModule.h"
#include "ui/shops/ShopsModule.h"
#include "ui/hud/HudDump.h"
#include "ui/hud/HudMessageOutlet.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"
#include "ui/hud/QmDisplayFPS.h"
#include "ui/hud/QmDlgInfoBoxView.h"
#include "ui/hud/QmHudButtons.h"
#include "ui/hud/QmGwStateView.h"
#include "ui/hud/QmJoystickView.h"
#include "ui/hud/QmLingshouStateView.h"
#include "ui/hud/QmMapInfoView.h"
#include "ui/hud/QmMessageTip.h"
#include "ui/hud/QmPlayerStateView.h"
#include "ui/hud/QmRightMenuView.h"
#include "ui/hud/QmShiquTipView.h"
#include "ui/hud/QmShowDamage.h"
#include "ui/hud/QmSkillItemView.h"
#include "ui/hud/QmToolView.h"

namespace qmgame {

void InstallHud() {
  static std::once_flag once;
  // Later calls skip this block, and a call from another thread waits until the first has finished
  // it. If something in it throws, the flag stays unset and the next call starts again from the
  // top.
  std::call_once(once, [] {
    using engine::ComponentRegistry;
    using engine::UiMethods;
    // The string is the name files use for the type, so renaming a class must leave its string as
    // it is or change the files with it.
    ComponentRegistry::Register<QmMessageTip>("QmMessageTip");
    ComponentRegistry::Register<QmDlgInfoBoxView>("QmDlgInfoBoxView");
    ComponentRegistry::Register<QmShowDamage>("QmShowDamage");
    ComponentRegistry::Register<QmDisplayFPS>("QmDisplayFPS");
    ComponentRegistry::Register<QmRightMenuView>("QmRightMenuView");
    ComponentRegistry::Register<QmShiquTipView>("QmShiquTipView");
    ComponentRegistry::Register<QmJoystickView>("QmJoystickView");
    ComponentRegistry::Register<QmPlayerStateView>("QmPlayerStateView");
    ComponentRegistry::Register<QmGwStateView>("QmGwStateView");
    ComponentRegistry::Register<QmLingshouStateView>("QmLingshouStateView");
    ComponentRegistry::Register<QmSkillItemView>("QmSkillItemView");
    ComponentRegistry::Register<QmActionBarView>("QmActionBarView");
    ComponentRegistry::Register<QmActionInfoView>("QmActionInfoView");
    ComponentRegistry::Register<QmToolView>("QmToolView");
    ComponentRegistry::Register<QmMapInfoView>("QmMapInfoView");
    ComponentRegistry::Register<QmPhoneAttack>("QmPhoneAttack");
    ComponentRegistry::Register<QmGuajiBtn>("QmGuajiBtn");
    ComponentRegistry::Register<QmPhoneJump>("QmPhoneJump");
    ComponentRegistry::Register<QmYuanShiBtn>("QmYuanShiBtn");
    ComponentRegistry::Register<QmDujieBtn>("QmDujieBtn");
    ComponentRegistry::Register<QmExitFubenBtn>("QmExitFubenBtn");
    // The name a button binds carries no class; the member pointer is what ties it to its
    // component type.
    UiMethods::Register("UseSkill", &QmSkillItemView::UseSkill);
    UiMethods::Register("SetActionStr", &QmActionInfoView::SetActionStr);
    UiMethods::Register("closeInfoView", &QmActionInfoView::closeInfoView);
    UiMethods::Register("okBtn", &QmDlgInfoBoxView::okBtn);
    UiMethods::Register("cancelBtn", &QmDlgInfoBoxView::cancelBtn);
    // This can be installed before the HUD template is placed, because the outlet looks for its
    // widgets only when a message comes.
    MessageOutlet::Install(std::make_shared<HudMessageOutlet>());
    // The lambda delays DescribeHud until a dump is made, so it reports the state of that moment.
    engine::DumpSections::Add("hud", [] { return DescribeHud(); });
  });
  // The HUD template holds the bag panels.
  InstallBags();
  // This call and InstallBags stand outside the once block, so both must tolerate being repeated
  // for InstallHud to stay idempotent.
  InstallShops();
}

}  // namespace qmgame
