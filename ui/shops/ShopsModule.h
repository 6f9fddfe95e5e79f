#pragma once
// InstallShops() (idempotent) registers the two shops (QmShopBaoView,
// QmMishiShopBaoView, their slots and the shared detail popup QmShopInfoView)
// and the item and potion bags' detail popups (QmWpInfoView: herb synthesis;
// QmYaopInfoView: drinking) for scene and template files, the methods their
// buttons bind ("buyBtn", "detailBtn", "shuaxingBtn", "HechengBtn", "zjUse",
// "lsUse", "closeInfoView"), and the state dump's "shops" section
// (ShopsDump.h). The panels are templates under "Prefabs/UI/", placed in the
// HUD.
namespace qmgame {

void InstallShops();

}  // namespace qmgame
