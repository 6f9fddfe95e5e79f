#pragma once
// The action bar: six slots filled from the character's bar list
// (PlayerData::useActionArray, six names).
//
// Rules of a refresh (ShowActionArray), for each position:
// - a name of fewer than 2 characters empties the slot (and writes "");
// - else the character's first skill of that name (by its table id);
// - else the character's first potion of that name (the record itself);
// - else the slot is emptied and the name cleared.
// - A list of fewer than six names is padded with "".
// - A cooldown goes with its skill or potion: content that moves to another
//   position takes its running cooldown along.
// The bar refreshes when it starts and each time it is shown.
//
//   bar->ShowActionArray();
//
// Scene fields: "useSkillItem1" ... "useSkillItem6" (paths of the slots),
// plus Widget's.
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"
#include "world/player/PlayerViews.h"

namespace qmgame {

class PlayerControl;
class QmSkillItemView;

class QmActionBarView : public engine::Widget, public ActionBarPanel {
 public:
  engine::Ref<QmSkillItemView> useSkillItem1, useSkillItem2, useSkillItem3, useSkillItem4, useSkillItem5,
      useSkillItem6;
  engine::Ref<PlayerControl> playerControl;

  void ShowActionArray() override;
  // Slot 1 to 6, or null.
  QmSkillItemView* slot(int position) const;

  void Start() override;
  void ReadFields(const engine::FieldReader& f) override;
};

}  // namespace qmgame
