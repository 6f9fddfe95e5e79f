#pragma once
// The secret shop: one slot (QmMishiShopItemView) per child of `slots`
// showing the character's secret stock (PlayerData.mishiWupingData, renewed
// by the daily check too), paid in immortal gold, with a refresh for 50.
//
// Rules:
// - "OnShow": AddAllItem. AddAllItem empties every slot (an empty slot is
//   switched off), slot i shows offer i for as many offers as there are
//   slots, switches the refresh button (sxObj) and the balance text on and
//   writes gongjiText = balance + "仙金" (updateGongji; an undecipherable
//   balance shows "仙金数据损坏").
// - shuaxingBtn: the refresh rule (world/rules/ShopRules.h): "仙金不足!!"
//   below 50; a success pays, rewrites the label, rolls the stock, refills,
//   toasts "刷新成功" and saves once.
//
//   mishi->Show();
//
// Scene fields: "slots" (path of the container), "gongjiText" (path of a
// text), "sxObj" (path of the refresh button's object), plus Widget's. The
// refresh button binds "shuaxingBtn".
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {


class QmMishiShopBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Text> gongjiText;
  engine::Ref<engine::GameObject> sxObj;

  void AddAllItem();
  void shuaxingBtn();
  void updateGongji();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
