#pragma once
// The item bag: one slot (QmWpItemView) per child of `slots`, filled with the
// character's items (herbs, keys, cold iron...) in list order each time the
// panel shows, and the two balances.
//
// Rules:
// - "OnShow": closes the item popup; lingShiText = spirit stones + "灵石",
//   xianjingText = immortal gold + "仙金"; AddAllItem. A balance whose stored
//   text does not decipher shows the shops' damage text ("灵石数据损坏",
//   "仙金数据损坏"; logged), and the stored text stays as it is.
// - "OnClose": saves the character (GlobalData.SavePlayerData; a failure is
//   logged).
// - AddAllItem logs "yao AddAllItem", empties every slot, then slot i shows
//   item i ("wp item add" after each) for as many items as there are slots.
// - AllNotSelect hides every slot's selection mark.
// - The popup (qmItemInfoView) is any widget of the scene implementing
//   ItemDetailPopup (BagPopups.h); without one a press only logs.
//
// Scene fields: "slots" (path of the container), "lingShiText",
// "xianjingText" (paths of texts), "qmItemInfoView" (path of the popup),
// plus Widget's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmWpBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Text> lingShiText;
  engine::Ref<engine::Text> xianjingText;
  engine::Ref<engine::Widget> qmItemInfoView;

  void AddAllItem();
  void AllNotSelect();
  // The two balance texts (what "OnShow" writes).
  void ShowBalances();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
