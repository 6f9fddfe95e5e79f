#pragma once
// The spirit-stone shop: one slot (QmShopItemView) per child of `slots`
// showing the character's stock (PlayerData.shopWupingData) in order, the
// balance, and a refresh button that rolls a new stock for 10000 stones.
//
// Rules:
// - "OnShow": AddAllItem. AddAllItem empties every slot (an empty slot is
//   switched off), slot i shows offer i for as many offers as there are
//   slots, and linshiText = balance + "灵石" (updateLinshi; a balance that
//   does not decipher shows "灵石数据损坏").
// - shuaxingBtn: the refresh rule (world/rules/ShopRules.h): a refusal only
//   toasts; a success pays, rewrites the label, rolls the stock, refills,
//   toasts "刷新成功" and saves once.
//
//   shop->Show();          // from the HUD's menu button
//
// Scene fields: "slots" (path of the container), "linshiText" (path of a
// text), plus Widget's. The refresh button binds "shuaxingBtn".
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {


class QmShopBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Text> linshiText;

  void AddAllItem();
  void shuaxingBtn();
  void updateLinshi();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
