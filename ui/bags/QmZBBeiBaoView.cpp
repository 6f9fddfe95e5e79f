/*
 * Shows the player's worn pieces and equipment grid, and keeps the character's weapon and mask
 * models in step with what is worn. Showing the panel runs ShowUseZbArray and then ShowZbArray; a
 * worn slot calls the same pair after taking a piece off. Worn slots, the player's worn list and
 * the model indexes share one numbering, set by wornSlots.
 */
#include "ui/bags/QmZBBeiBaoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Transform.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmUseZbItemView.h"
#include "ui/bags/QmZBInfoView.h"
#include "ui/bags/QmZbItemView.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"

namespace qmgame {

void QmZBBeiBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("countText", countText);
  f.ReadRef("playerInfo", playerInfo);
  f.ReadRef("useTouItem", useTouItem);
  f.ReadRef("useJiaItem", useJiaItem);
  f.ReadRef("useShouItem", useShouItem);
  f.ReadRef("useXieItem", useXieItem);
  f.ReadRef("useWqItem", useWqItem);
  f.ReadRef("useMjItem", useMjItem);
  f.ReadRef("useXianglItem", useXianglItem);
  f.ReadRef("useJiezhiItem", useJiezhiItem);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
  f.ReadRef("useZbInfoView", useZbInfoView);
  count = bags::ReadCount(f, "count", count);
  maxCount = bags::ReadCount(f, "maxCount", maxCount);
}

void QmZBBeiBaoView::Start() {
  // The grid views are gathered once here, and ShowZbArray and AllNotSelect work from this list;
  // clearing it keeps a repeated Start from listing slots twice.
  zbItemArray.clear();
  if (slots)
    for (auto* s : slots->GetComponentsInChildren<QmZbItemView>(true)) zbItemArray.emplace_back(s);
  playerControl = engine::FindObjectOfType<PlayerControl>();
  engine::Ref<QmZBBeiBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    if (self->qmZBInfoView) self->qmZBInfoView->Close();
    if (self->useZbInfoView) self->useZbInfoView->Close();
    self->ShowUseZbArray();
    self->ShowZbArray();
  });
}

// The order is the index into useZBeiArray: useTouItem is 0, useWqItem 4, useMjItem 5,
// useJiezhiItem 7. Moving an entry would show and take off the wrong piece, and part it from the 4
// and 5 passed to ShowModel.
std::array<QmUseZbItemView*, 8> QmZBBeiBaoView::wornSlots() const {
  return {useTouItem.get(), useJiaItem.get(), useShouItem.get(),     useXieItem.get(),
          useWqItem.get(),  useMjItem.get(),  useXianglItem.get(), useJiezhiItem.get()};
}

// Unset slots are null in the array, so a null argument is kept from matching one and gives -1.
int QmZBBeiBaoView::WornIndexOf(const QmUseZbItemView* slot) const {
  const auto worn = wornSlots();
  for (size_t i = 0; i < worn.size(); ++i)
    if (slot && worn[i] == slot) return static_cast<int>(i);
  return -1;
}

void QmZBBeiBaoView::HideAllChildren(engine::GameObject* holder) {
  QmLog::Info("HideAllChildren");
  if (!holder) return;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
}

void QmZBBeiBaoView::ShowChildByName(engine::GameObject* holder, const std::string& name) {
  QmLog::Info("ShowChildByName");
  if (!holder) return;
  engine::Transform* t = holder->transform();
  for (int i = 0; i < t->childCount(); ++i)
    if (t->GetChild(i)->gameObject()->name() == name) {
      t->GetChild(i)->gameObject()->SetActive(true);
      // Stops at the first match, so of two children with the same name one is shown.
      return;
    }
}

void QmZBBeiBaoView::ShowModel(engine::GameObject* holder, const char* what, std::size_t wornIndex) {
  auto player = GlobalData::GetInstance().playerData;
  if (!player || wornIndex >= player->useZBeiArray.size() || !player->useZBeiArray[wornIndex]) return;
  const std::string& path = player->useZBeiArray[wornIndex]->prefabPath;
  // The model's name is the last part of the path: "a/b/sword1" gives "sword1", and a path without
  // a slash is used whole.
  const std::string model = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  if (!holder) {
    QmLog::Warning(std::string("ShowUseZbArray: the player has no ") + what + " holder");
    return;
  }
  bool found = false;
  engine::Transform* t = holder->transform();
  // Looks for the model before hiding anything, so an unknown name leaves the present model
  // visible.
  for (int i = 0; i < t->childCount() && !found; ++i) found = t->GetChild(i)->gameObject()->name() == model;
  if (!found) {
    QmLog::Warning(std::string("ShowUseZbArray: no ") + what + " model '" + model + "'; the last one stays");
    return;
  }
  HideAllChildren(holder);
  ShowChildByName(holder, model);
}

void QmZBBeiBaoView::ShowUseZbArray() {
  QmLog::Info("ShowUseZbArray");
  auto player = GlobalData::GetInstance().playerData;
  if (!player) return;
  // Grows a short list with null entries and never shrinks it. The loop below reads one entry for
  // each of the eight worn slots, so kWornSlots must not be less than 8.
  if (player->useZBeiArray.size() < PlayerData::kWornSlots) player->useZBeiArray.resize(PlayerData::kWornSlots);
  const auto worn = wornSlots();
  for (size_t i = 0; i < worn.size(); ++i)
    if (worn[i]) worn[i]->SetZbInfo(player->useZBeiArray[i]);
  // Tries again when Start found no player control or the reference has since become empty.
  if (!playerControl) playerControl = engine::FindObjectOfType<PlayerControl>();
  PlayerControl* pc = playerControl.get();
  // Without a player control the holder is null; ShowModel then logs a warning if a piece is worn
  // at that index.
  ShowModel(pc ? pc->wuqiObject.get() : nullptr, "weapon", 4);
  ShowModel(pc ? pc->mianjuObject.get() : nullptr, "mask", 5);
  if (playerInfo) playerInfo->SetText(player->getPlayerZbDetailStr());
  if (pc) pc->SetPlayerInfoZb();
  // Runs on each call with a player, so opening the panel saves too.
  SaveCurrentCharacter("equipment bag");
}

void QmZBBeiBaoView::ShowZbArray() {
  auto player = GlobalData::GetInstance().playerData;
  bags::ShowPieceGrid(zbItemArray, player ? &player->zhuangBeiArray : nullptr, countText, maxCount);
}

// Covers the grid alone, as worn slots have no selection mark.
void QmZBBeiBaoView::AllNotSelect() {
  for (auto& s : zbItemArray)
    if (s) bags::SetShown(s->selectImg, false);
}

}  // namespace qmgame
