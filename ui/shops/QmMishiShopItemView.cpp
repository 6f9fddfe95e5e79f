/*
 * Ties one shop slot to the offer record it displays and turns the slot's presses into calls on
 * the shop rules. The panel fills or empties the slot through SetShopInfo, and the buttons then
 * work on the record kept from that call. A purchase runs as check, apply, repaint, save; the slot
 * calls back into the panel for the balance label, or for a refill when its offer is stale.
 */
#include "ui/shops/QmMishiShopItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/QmMishiShopBaoView.h"
#include "ui/shops/QmShopInfoView.h"
#include "ui/shops/ShopParts.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

void QmMishiShopItemView::ReadFields(const engine::FieldReader& f) {
  // The accented spelling is a separate key and wins when a scene carries both; the plain one is
  // the fallback.
  if (f.Has("m_Ícon"))
    f.ReadRef("m_Ícon", m_Icon);
  else
    f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("buyText", buyText);
  f.ReadRef("qmShopInfoView", qmShopInfoView);
}

void QmMishiShopItemView::Start() {
  panel();
  popup();
}

QmMishiShopBaoView* QmMishiShopItemView::panel() {
  // The scene is searched while the reference is empty, and the hit is kept. The result can still
  // be null, so callers test it.
  if (!shopBaoView) shopBaoView = engine::FindObjectOfType<QmMishiShopBaoView>();
  return shopBaoView.get();
}

QmShopInfoView* QmMishiShopItemView::popup() {
  if (!qmShopInfoView) qmShopInfoView = engine::FindObjectOfType<QmShopInfoView>();
  return qmShopInfoView.get();
}

void QmMishiShopItemView::SetShopInfo(std::shared_ptr<QmZbInfo> offer) {
  // The popup is shared between slots and may be showing the offer this slot is about to drop.
  if (QmShopInfoView* info = popup()) info->Close();
  if (offer) {
    gameObject()->SetActive(true);
    qmShopInfo = std::move(offer);
    bags::ShowIcon(m_Icon, qmShopInfo->imagePath);
    if (buyText) buyText->SetText(qmShopInfo->isBuy ? "已兑换" : "兑 换");
    return;
  }
  qmShopInfo.reset();
  bags::SetShown(m_Icon, false);
  gameObject()->SetActive(false);
}

void QmMishiShopItemView::buyBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmShopInfo) return;
  // A second owner keeps the record alive through the whole press, even if a refill resets the
  // slot's own pointer.
  const std::shared_ptr<QmZbInfo> offer = qmShopInfo;
  const rules::ShopOutcome out = rules::checkPurchase(rules::Shop::mishi, offer, *pd, rules::gameCaps());
  if (!out.ok) {
    // A refusal without a toast is the stale case: there is nothing to tell the player, so the
    // slots are filled again from the current stock.
    if (out.toast.empty()) {
      QmLog::Warning("secret shop slot holds an offer no longer in the stock");
      if (QmMishiShopBaoView* shop = panel()) shop->AddAllItem();
      return;
    }
    shops::Toast(out.toast);
    return;
  }
  rules::applyPurchase(rules::Shop::mishi, offer, *pd);
  if (buyText) buyText->SetText("已兑换");
  if (QmMishiShopBaoView* shop = panel()) shop->updateGongji();
  shops::Toast(out.toast);
  SaveCurrentCharacter("secret shop exchange");
}

void QmMishiShopItemView::detailBtn() {
  if (!qmShopInfo) return;
  if (QmShopInfoView* info = popup()) info->setQmShopInfoView(qmShopInfo);
}

void QmMishiShopItemView::OnPointerDown(engine::PointerEventData&) { QmLog::Warning("mishi shop item OnPointerDown"); }

}  // namespace qmgame
