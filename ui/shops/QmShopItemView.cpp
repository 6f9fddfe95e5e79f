/*
 * Presents one spirit-stone offer with price and caption, and carries out its purchase. The slot
 * shares ownership of the record with the stock list, so the bought mark it reads when filled is
 * the stock's own. Checking and paying are left to the shop rules; the slot picks the response: a
 * toast, a refill of the panel, or new texts followed by a save.
 */
#include "ui/shops/QmShopItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/shops/QmShopBaoView.h"
#include "ui/shops/QmShopInfoView.h"
#include "ui/shops/ShopParts.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

void QmShopItemView::ReadFields(const engine::FieldReader& f) {
  // Scenes may use either spelling of the key; the accented one is tried first.
  if (f.Has("m_Ícon"))
    f.ReadRef("m_Ícon", m_Icon);
  else
    f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("buyText", buyText);
  f.ReadRef("priceText", priceText);
  f.ReadRef("qmShopInfoView", qmShopInfoView);
}

void QmShopItemView::Start() {
  panel();
  popup();
}

QmShopBaoView* QmShopItemView::panel() {
  // Looked up again whenever the held reference is empty, so a press still finds the panel if
  // Start ran before it existed.
  if (!shopBaoView) shopBaoView = engine::FindObjectOfType<QmShopBaoView>();
  return shopBaoView.get();
}

QmShopInfoView* QmShopItemView::popup() {
  if (!qmShopInfoView) qmShopInfoView = engine::FindObjectOfType<QmShopInfoView>();
  return qmShopInfoView.get();
}

void QmShopItemView::SetShopInfo(std::shared_ptr<QmZbInfo> offer) {
  if (QmShopInfoView* info = popup()) info->Close();
  if (offer) {
    gameObject()->SetActive(true);
    // The move leaves offer empty, so the lines below must read qmShopInfo instead.
    qmShopInfo = std::move(offer);
    bags::ShowIcon(m_Icon, qmShopInfo->imagePath);
    // A buyPrice of 300 reads "300灵石".
    if (priceText) priceText->SetText(std::to_string(qmShopInfo->buyPrice) + "灵石");
    if (buyText) buyText->SetText(qmShopInfo->isBuy ? "已购买" : "购 买");
    return;
  }
  qmShopInfo.reset();
  bags::SetShown(m_Icon, false);
  gameObject()->SetActive(false);
}

void QmShopItemView::buyBtn() {
  auto pd = GlobalData::GetInstance().playerData;
  if (!pd || !qmShopInfo) return;
  const std::shared_ptr<QmZbInfo> offer = qmShopInfo;
  const rules::ShopOutcome out = rules::checkPurchase(rules::Shop::lingshi, offer, *pd, rules::gameCaps());
  if (!out.ok) {
    // An empty toast marks an offer that has left the stock. AddAllItem rebinds all slots, this
    // one included, so nothing after it may rely on the slot's old content.
    if (out.toast.empty()) {
      QmLog::Warning("shop slot holds an offer no longer in the stock");
      if (QmShopBaoView* shop = panel()) shop->AddAllItem();
      return;
    }
    shops::Toast(out.toast);
    return;
  }
  rules::applyPurchase(rules::Shop::lingshi, offer, *pd);
  // The caption is set by hand because a successful purchase does not refill the slots.
  if (buyText) buyText->SetText("已购买");
  if (QmShopBaoView* shop = panel()) shop->updateLinshi();
  shops::Toast(out.toast);
  // Saving comes after applyPurchase, so the payment and the received piece are in the data being
  // saved.
  SaveCurrentCharacter("shop purchase");
}

void QmShopItemView::detailBtn() {
  if (!qmShopInfo) return;
  if (QmShopInfoView* info = popup()) info->setQmShopInfoView(qmShopInfo);
}

void QmShopItemView::OnPointerDown(engine::PointerEventData&) { QmLog::Warning("shop item OnPointerDown"); }

}  // namespace qmgame
