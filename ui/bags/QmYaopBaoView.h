#pragma once
// The potion bag: one slot (QmYpItemView) per child of `slots`, filled with
// the character's potions in list order each time the panel shows; refilled
// too after a potion is drunk (PotionBagPanel).
//
// Rules:
// - "OnShow": closes the potion popup and the assign dialog, then AddAllItem.
//   "OnClose": nothing.
// - AddAllItem logs "yao AddAllItem", empties every slot, then slot i shows
//   potion i ("yp item add" after each) for as many potions as there are
//   slots.
// - AllNotSelect hides every slot's selection mark.
// - The popup is any widget implementing PotionDetailPopup (BagPopups.h).
//   The assign dialog and the action bar default, as in the skill bag, to
//   the HUD's, found by type as the panel starts.
//
// Scene fields: "slots", "qmItemInfoView", "qmActionInfoView",
// "qmActionBarView" (paths), plus Widget's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "world/player/PlayerViews.h"

namespace qmgame {

class QmActionBarView;
class QmActionInfoView;

class QmYaopBaoView : public engine::Widget, public PotionBagPanel {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<engine::Widget> qmItemInfoView;
  engine::Ref<QmActionInfoView> qmActionInfoView;
  engine::Ref<QmActionBarView> qmActionBarView;

  void AddAllItem() override;
  void AllNotSelect();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
