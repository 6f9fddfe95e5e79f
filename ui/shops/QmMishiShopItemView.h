#pragma once
// One offer of the secret shop: its icon and exchange button, and a button
// for its details.
//
// Rules:
// - SetShopInfo(offer): closes the detail popup first; switches the slot on,
//   shows the icon, buyText = "已兑换" for a bought offer, else "兑 换" (no
//   price text). SetShopInfo(null) forgets the offer, hides the icon and
//   switches the slot off.
// - buyBtn: the purchase rule (world/rules/ShopRules.h) on the slot's own
//   offer, which must still be in the stock: a refusal only toasts (a stale
//   slot refills the shop); a success marks the offer bought, shows
//   "已兑换", pays in immortal gold, rewrites the shop's label, puts the very
//   record into the equipment bag, toasts "兑换成功" and saves once. A second
//   press finds it exchanged.
// - detailBtn: the detail popup shows the offer.
// - Pointer down only writes a warning line.
//
// Scene fields: "m_Ícon" (or "m_Icon"), "m_selectImg" (paths of images),
// "buyText" (path of a text), "qmShopInfoView" (path of the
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

class QmMishiShopBaoView;
class QmShopInfoView;

class QmMishiShopItemView : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  engine::Ref<engine::Image> m_Icon;
  engine::Ref<engine::Image> m_selectImg;
  engine::Ref<engine::Text> buyText;
  engine::Ref<QmMishiShopBaoView> shopBaoView;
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
  QmMishiShopBaoView* panel();
  QmShopInfoView* popup();
};

}  // namespace qmgame
