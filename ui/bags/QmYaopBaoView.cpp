/*
 * Refills the potion slots from the player when the panel shows, or when a caller reaches
 * AddAllItem through PotionBagPanel. Each fill empties the slots and then hands them the player's
 * records.
 */
#include "ui/bags/QmYaopBaoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmYpItemView.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"

namespace qmgame {

void QmYaopBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
  f.ReadRef("qmActionInfoView", qmActionInfoView);
  f.ReadRef("qmActionBarView", qmActionBarView);
}

void QmYaopBaoView::Start() {
  // Searches the scene just for fields left unset, so a reference from the scene wins. The slots
  // read these members at the time of use.
  if (!qmActionInfoView) qmActionInfoView = engine::FindObjectOfType<QmActionInfoView>();
  if (!qmActionBarView) qmActionBarView = engine::FindObjectOfType<QmActionBarView>();
  engine::Ref<QmYaopBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    if (self->qmItemInfoView) self->qmItemInfoView->Close();
    if (self->qmActionInfoView) self->qmActionInfoView->Close();
    self->AddAllItem();
  });
}

void QmYaopBaoView::AddAllItem() {
  QmLog::Info("yao AddAllItem");
  auto list = bags::SlotsOf<QmYpItemView>(slots);
  // Clears leftovers of a longer list: when 5 potions become 3, slots 3 and 4 would otherwise keep
  // the old ones.
  for (auto* slot : list)
    if (slot) slot->SetYpInfo(nullptr);
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  const auto& potions = player->yaopingArray;
  for (size_t i = 0; i < bags::FitCount(potions.size(), list.size()); ++i) {
    if (list[i]) list[i]->SetYpInfo(potions[i]);
    QmLog::Info("yp item add");
  }
}

void QmYaopBaoView::AllNotSelect() { bags::HideMarks(bags::SlotsOf<QmYpItemView>(slots)); }

}  // namespace qmgame
