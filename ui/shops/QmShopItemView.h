#pragma once
// One offer of the spirit-stone shop: its icon, price and buy button, and a
// button for its details.
//
// Rules:
// - SetShopInfo(offer): closes the detail popup first; switches the slot on,
//   shows the icon, priceText = buyPrice + "灵石", buyText = "已购买" for a
//   bought offer, else "购 买". SetShopInfo(null) forgets the offer, hides the
//   icon and switches the slot off.
// - buyBtn: the purchase rule (world/rules/ShopRules.h) on the slot's own
//   offer, which must still be in the stock: a refusal only toasts (a stale
//   slot refills the shop); a success marks the offer bought, shows
//   "已购买", pays, rewrites the shop's label, puts the very record into the
//   equipment bag, toasts "购买成功" and saves once. A second press finds it
//   bought.
// - detailBtn: the detail popup shows the offer.
// - Pointer down only writes a warning line.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_selectImg" (paths of images),
// "buyText", "priceText" (paths of texts), "qmShopInfoView" (path of the
// popup; the scene's QmShopInfoView when left out). The panel is found by
// type. Buttons bind "buyBtn" and "detailBtn".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "gamedata/QmZbInfo.h"

namespace qmgame {

class QmShopBaoView;
class QmShopInfoView;

class QmShopItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_selectImg;
  engine::Ref<engine::Text> buyText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<QmShopBaoView> shopBaoView;
  std::shared_ptr<QmZbInfo> qmShopInfo;
  engine::Ref<QmShopInfoView> qmShopInfoView;
  bool isBuy = false;  // not read: the offer's own mark counts

  void SetShopInfo(std::shared_ptr<QmZbInfo> offer);
  void buyBtn();
  void detailBtn();
  void OnPointerDown(engine::PointerEventData& e) override;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;

 private:
  QmShopBaoView* panel();
  QmShopInfoView* popup();
};

}  // namespace qmgame
