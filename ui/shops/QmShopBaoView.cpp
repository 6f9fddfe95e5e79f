/*
 * Fills the spirit-stone shop's slots from the character's stock and runs the paid refresh.
 * Opening the panel and a successful refresh both go through AddAllItem, which reads the stock
 * afresh from the player data. The slots call back here too, for the label after a purchase and
 * for a refill when stale.
 */
#include "ui/shops/QmShopBaoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/QmShopItemView.h"
#include "ui/shops/ShopParts.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

void QmShopBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("linshiText", linshiText);
}

void QmShopBaoView::Start() {
  // The listener holds a reference it can test rather than a bare this, so a call after the panel
  // is gone does nothing.
  engine::Ref<QmShopBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->AddAllItem();
  });
}

void QmShopBaoView::AddAllItem() {
  QmLog::Info("shop AddAllItem");
  auto list = bags::SlotsOf<QmShopItemView>(slots);
  // Emptying all slots first switches off the surplus: with 3 offers and 5 slots, slots 3 and 4
  // stay off.
  for (auto* slot : list)
    if (slot) slot->SetShopInfo(nullptr);
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  const auto& stock = pd->shopWupingData;
  for (size_t i = 0; i < bags::FitCount(stock.size(), list.size()); ++i)
    if (list[i]) list[i]->SetShopInfo(stock[i]);
  updateLinshi();
}

void QmShopBaoView::updateLinshi() {
  auto pd = GlobalData::GetInstance().playerData;
  if (pd && linshiText) linshiText->SetText(rules::balanceLabel(rules::Shop::lingshi, *pd));
}

void QmShopBaoView::shuaxingBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  const rules::ShopOutcome out = rules::checkRefresh(rules::Shop::lingshi, *pd);
  if (!out.ok) {
    shops::Toast(out.toast);
    return;
  }
  // The rule must run before the refill, because AddAllItem shows whatever stock the player data
  // holds at that moment.
  rules::applyRefresh(rules::Shop::lingshi, *pd);
  updateLinshi();
  AddAllItem();
  shops::Toast(out.toast);
  SaveCurrentCharacter("shop refresh");
}

}  // namespace qmgame
