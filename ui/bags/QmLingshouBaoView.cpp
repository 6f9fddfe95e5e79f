/*
 * Redraws the beast slots from the character's list on each OnShow and then saves the character.
 * Control also runs back from the slots: a selected slot fills the two views held here and clears
 * the marks through AllNotSelect. A redraw keeps the order empty, fill, close the views, reselect
 * the deployed beast.
 */
#include "ui/bags/QmLingshouBaoView.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmGwJdInfoView.h"
#include "ui/bags/QmLinshouInfoView.h"
#include "ui/bags/QmLsItemView.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame {

void QmLingshouBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
  f.ReadRef("qmGwJdInfoView", qmGwJdInfoView);
}

void QmLingshouBaoView::Start() {
  playerControl = engine::FindObjectOfType<PlayerControl>();
  engine::Ref<QmLingshouBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    self->AddAllItem();
    SaveCurrentCharacter("beast bag");
  });
  RegisterListener("OnClose", [self] {
    if (self) self->hideInfoView();
  });
}

void QmLingshouBaoView::AddAllItem() {
  QmLog::Info("gw AddAllItem");
  auto list = bags::SlotsOf<QmLsItemView>(slots);
  // Slots past the end of the list are not touched by the fill below, so they must be emptied
  // here: with 3 beasts and 10 slots, slots 3 to 9 stay blank.
  for (auto* slot : list)
    if (slot) slot->SetGwInfo(nullptr);
  auto pd = GlobalData::GetInstance().playerData;
  if (pd) {
    const auto& beasts = pd->lingShouArray;
    for (size_t i = 0; i < bags::FitCount(beasts.size(), list.size()); ++i) {
      if (list[i]) list[i]->SetGwInfo(beasts[i]);
      QmLog::Info("skill item add");
    }
  }
  // Must come before the reselection, because SetSelect opens the views again.
  hideInfoView();
  CreatureMinds* deployed = GlobalData::GetInstance().curLingshouCreatureMinds.get();
  if (!deployed || !deployed->qmGwInfo) return;
  // Matching by uid also works when the object holds another instance of the record. A deployed
  // beast beyond the last slot is not selected.
  for (auto* slot : list)
    if (slot && slot->qmGwInfo && slot->qmGwInfo->uid == deployed->qmGwInfo->uid) {
      slot->SetSelect();
      return;
    }
}

void QmLingshouBaoView::hideInfoView() {
  if (qmItemInfoView) qmItemInfoView->Close();
  if (qmGwJdInfoView) qmGwJdInfoView->Close();
}

void QmLingshouBaoView::AllNotSelect() { bags::HideMarks(bags::SlotsOf<QmLsItemView>(slots)); }

}  // namespace qmgame
