#pragma once
// The skill bag: one slot (QmSkillBaoItemView) per child of `slots`, filled
// with the character's skills in list order each time the panel shows.
//
// Rules:
// - "OnShow": closes the skill popup and the assign dialog, then AddAllItem.
//   "OnClose": nothing (closing does not save).
// - AddAllItem logs "skill AddAllItem", empties every slot, then slot i
//   shows skill i ("skill item add" after each) for as many skills as there
//   are slots; later skills are not shown.
// - AllNotSelect hides every slot's selection mark.
// - The assign dialog and the action bar live in the HUD: when the scene does
//   not set them the panel finds them by type as it starts, and its slots use
//   the panel's when their own are unset.
//
//   bag->Show();
//
// Scene fields: "slots" (path of the container), "qmItemInfoView",
// "qmActionInfoView", "qmActionBarView" (paths, optional), plus Widget's.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

namespace qmgame {

class QmActionBarView;
class QmActionInfoView;
class QmItemInfoView;
class QmSkillBaoItemView;

class QmSkillBaoView : public engine::Widget {
 public:
  engine::Ref<engine::GameObject> slots;
  engine::Ref<QmItemInfoView> qmItemInfoView;
  engine::Ref<QmActionInfoView> qmActionInfoView;
  engine::Ref<QmActionBarView> qmActionBarView;

  void AddAllItem();
  void AllNotSelect();

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
