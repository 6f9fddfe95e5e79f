/*
 * Registers this folder's components, button methods and dump section with the engine. Components
 * are entered under a text name, button methods under the name a button binds, and the dump as a
 * callback.
 */
#include "ui/shops/ShopsModule.h"

#include <mutex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DumpSections.h"
#include "engine/ui/UiEvent.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmMishiShopItemView.h"
#include "ui/shops/QmShopBaoView.h"
#include "ui/shops/QmShopInfoView.h"
#include "ui/shops/QmShopItemView.h"
#include "ui/shops/QmWpInfoView.h"
#include "ui/shops/QmYaopInfoView.h"
#include "ui/shops/ShopsDump.h"

namespace qmgame {

void InstallShops() {
  // The flag is shared by all calls, so repeated or concurrent calls register once, and a
  // concurrent caller waits until the first is done. Should the body throw, the flag stays unset
  // and the next call runs it again from the top.
  static std::once_flag once;
  std::call_once(once, [] {
    using engine::ComponentRegistry;
    using engine::UiMethods;
    ComponentRegistry::Register<QmShopBaoView>("QmShopBaoView");
    ComponentRegistry::Register<QmShopItemView>("QmShopItemView");
    ComponentRegistry::Register<QmMishiShopBaoView>("QmMishiShopBaoView");
    ComponentRegistry::Register<QmMishiShopItemView>("QmMishiShopItemView");
    ComponentRegistry::Register<QmShopInfoView>("QmShopInfoView");
    ComponentRegistry::Register<QmWpInfoView>("QmWpInfoView");
    ComponentRegistry::Register<QmYaopInfoView>("QmYaopInfoView");
    // Several names are registered for more than one class; the member pointer carries the class,
    // so each class needs its own line even when the name is the same.
    UiMethods::Register("shuaxingBtn", &QmShopBaoView::shuaxingBtn);
    UiMethods::Register("shuaxingBtn", &QmMishiShopBaoView::shuaxingBtn);
    UiMethods::Register("buyBtn", &QmShopItemView::buyBtn);
    UiMethods::Register("buyBtn", &QmMishiShopItemView::buyBtn);
    UiMethods::Register("detailBtn", &QmShopItemView::detailBtn);
    UiMethods::Register("detailBtn", &QmMishiShopItemView::detailBtn);
    UiMethods::Register("closeInfoView", &QmShopInfoView::closeInfoView);
    UiMethods::Register("closeInfoView", &QmWpInfoView::closeInfoView);
    UiMethods::Register("closeInfoView", &QmYaopInfoView::closeInfoView);
    UiMethods::Register("HechengBtn", &QmWpInfoView::HechengBtn);
    UiMethods::Register("zjUse", &QmYaopInfoView::zjUse);
    UiMethods::Register("lsUse", &QmYaopInfoView::lsUse);
    // The callback builds the snapshot when it is invoked, so no view or character has to exist at
    // install time.
    engine::DumpSections::Add("shops", [] { return DescribeShops(); });
  });
}

}  // namespace qmgame
