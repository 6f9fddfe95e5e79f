#pragma once
// The spirit-beast bag: one slot (QmLsItemView) per child of `slots`, filled
// with the character's beasts in list order; a press on a beast opens its
// detail popup (QmLinshouInfoView) and its attribute-point view
// (QmGwJdInfoView) side by side.
//
// Rules:
// - "OnShow": AddAllItem, then the character is saved (every opening of the
//   bag saves). "OnClose": both views close.
// - AddAllItem logs "gw AddAllItem", empties every slot, then slot i shows
//   beast i ("skill item add" after each) for as many beasts as there are
//   slots; closes both views; and with a beast object deployed, selects the
//   first slot holding the beast with that object's uid (which reopens both
//   views for it).
// - hideInfoView closes both views; AllNotSelect hides every slot's mark.
// - Opened from the deployed beast's status panel and the right-hand menu's
//   灵兽.
//
//   bag->Show();
//
// Scene fields: "slots" (path of the container), "qmItemInfoView",
// "qmGwJdInfoView" (paths of the two views), plus Widget's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class PlayerControl;
class QmGwJdInfoView;
class QmLinshouInfoView;

class QmLingshouBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<QmLinshouInfoView> qmItemInfoView;
  engine::Ref<QmGwJdInfoView> qmGwJdInfoView;
  engine::Ref<PlayerControl> playerControl;

  void AddAllItem();
  void hideInfoView();
  void AllNotSelect();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
