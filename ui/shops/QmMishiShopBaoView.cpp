/*
 * Lays the player's own shop stock out over a fixed set of slots and sells a new stock. Each
 * showing refills the slots from the player record. A refresh is checked, applied to that record,
 * drawn again and then saved.
 */
#include "ui/shops/QmMishiShopBaoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/QmMishiShopItemView.h"
#include "ui/shops/ShopParts.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

void QmMishiShopBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("gongjiText", gongjiText);
  f.ReadRef("sxObj", sxObj);
}

void QmMishiShopBaoView::Start() {
  engine::Ref<QmMishiShopBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->AddAllItem();
  });
}

void QmMishiShopBaoView::AddAllItem() {
  QmLog::Info("mishi shop AddAllItem");
  auto list = bags::SlotsOf<QmMishiShopItemView>(slots);
  // Every slot is emptied first, so slots beyond a shorter stock do not keep old goods. This comes
  // before the player check, so no player means empty slots.
  for (auto* slot : list)
    if (slot) slot->SetShopInfo(nullptr);
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  const auto& stock = pd->mishiWupingData;
  // The index runs over both lists, so the count must not exceed either one: 10 goods for 8 slots
  // may fill only 8.
  for (size_t i = 0; i < bags::FitCount(stock.size(), list.size()); ++i)
    if (list[i]) list[i]->SetShopInfo(stock[i]);
  if (sxObj) sxObj->SetActive(true);
  if (gongjiText) gongjiText->gameObject()->SetActive(true);
  updateGongji();
}

void QmMishiShopBaoView::updateGongji() {
  auto pd = GlobalData::GetInstance().playerData;
  if (pd && gongjiText) gongjiText->SetText(rules::balanceLabel(rules::Shop::mishi, *pd));
}

void QmMishiShopBaoView::shuaxingBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd) return;
  const rules::ShopOutcome out = rules::checkRefresh(rules::Shop::mishi, *pd);
  if (!out.ok) {
    shops::Toast(out.toast);
    return;
  }
  // The slots show the old stock until AddAllItem runs, so it must follow this call. The save
  // comes last and finds the refresh already applied.
  rules::applyRefresh(rules::Shop::mishi, *pd);
  updateGongji();
  AddAllItem();
  shops::Toast(out.toast);
  SaveCurrentCharacter("secret shop refresh");
}

}  // namespace qmgame
