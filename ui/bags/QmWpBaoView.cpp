/*
 * Fills the item bag and its two balance texts from the player when the panel opens, and saves the
 * character when it closes. Start registers both handlers. Texts and slots are filled by separate
 * methods, so either can be refreshed alone.
 */
#include "ui/bags/QmWpBaoView.h"

#include <string>

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmWpItemView.h"
#include "world/player/SmallLevelUp.h"
#include "world/rules/ShopRules.h"

namespace qmgame {

void QmWpBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("lingShiText", lingShiText);
  f.ReadRef("xianjingText", xianjingText);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
}

void QmWpBaoView::Start() {
  engine::Ref<QmWpBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    if (self->qmItemInfoView) self->qmItemInfoView->Close();
    self->ShowBalances();
    self->AddAllItem();
  });
  // Captures nothing: the save is called without the panel, so there is no Ref to test.
  RegisterListener("OnClose", [] { SaveCurrentCharacter("item bag"); });
}


void QmWpBaoView::ShowBalances() {
  auto player = GlobalData::GetInstance().playerData;
  // Without a player the texts keep what they last showed.
  if (!player) return;
  if (lingShiText) lingShiText->SetText(rules::balanceLabel(rules::Shop::lingshi, *player));
  if (xianjingText) xianjingText->SetText(rules::balanceLabel(rules::Shop::mishi, *player));
}

void QmWpBaoView::AddAllItem() {
  QmLog::Info("yao AddAllItem");
  auto list = bags::SlotsOf<QmWpItemView>(slots);
  for (auto* slot : list)
    if (slot) slot->SetItemInfo(nullptr);
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  const auto& items = player->wupingArray;
  for (size_t i = 0; i < bags::FitCount(items.size(), list.size()); ++i) {
    // A null slot view still uses up its item: i moves on in both lists, so that item is left out
    // and not shifted to the next slot.
    if (list[i]) list[i]->SetItemInfo(items[i]);
    QmLog::Info("wp item add");
  }
}

void QmWpBaoView::AllNotSelect() { bags::HideMarks(bags::SlotsOf<QmWpItemView>(slots)); }

}  // namespace qmgame
