/*
 * Deals the player's skills out to the slot views whenever the panel is shown. Start settles the
 * HUD references and registers the handler, which closes leftover popups and calls AddAllItem.
 * Slots and player are looked up afresh on each fill.
 */
#include "ui/bags/QmSkillBaoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmItemInfoView.h"
#include "ui/bags/QmSkillBaoItemView.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"

namespace qmgame {

void QmSkillBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
  f.ReadRef("qmActionInfoView", qmActionInfoView);
  f.ReadRef("qmActionBarView", qmActionBarView);
}

void QmSkillBaoView::Start() {
  if (!qmActionInfoView) qmActionInfoView = engine::FindObjectOfType<QmActionInfoView>();
  if (!qmActionBarView) qmActionBarView = engine::FindObjectOfType<QmActionBarView>();
  // The handler captures a Ref and tests it on each run before touching the panel.
  engine::Ref<QmSkillBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    if (self->qmItemInfoView) self->qmItemInfoView->Close();
    if (self->qmActionInfoView) self->qmActionInfoView->Close();
    self->AddAllItem();
  });
}

void QmSkillBaoView::AddAllItem() {
  QmLog::Info("skill AddAllItem");
  auto list = bags::SlotsOf<QmSkillBaoItemView>(slots);
  // Emptying comes before the player check, so without a player the bag is blank and does not keep
  // the last skills shown.
  for (auto* slot : list)
    if (slot) slot->SetSkillInfo(nullptr);
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  const auto& skills = player->skillArray;
  // Bounded by both sizes: 30 skills and 24 slots stop i at 23.
  for (size_t i = 0; i < bags::FitCount(skills.size(), list.size()); ++i) {
    if (list[i]) list[i]->SetSkillInfo(skills[i]);
    QmLog::Info("skill item add");
  }
}

void QmSkillBaoView::AllNotSelect() { bags::HideMarks(bags::SlotsOf<QmSkillBaoItemView>(slots)); }

}  // namespace qmgame
