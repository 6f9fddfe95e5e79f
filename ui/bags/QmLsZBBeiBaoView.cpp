/*
 * Shows one beast's worn pieces beside the character's equipment grid. showLsZbBao remembers the
 * beast and fills everything before Show; the slots then call ShowUseZbArray and ShowZbArray again
 * after a piece moves. The beast is the shared list record, so changes to its slots reach the
 * character directly, while the stat sheet is worked out on a clone.
 */
#include "ui/bags/QmLsZBBeiBaoView.h"

#include "creature_ai/CreatureMinds.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Log.h"
#include "foundation/QmDeepCopyTool.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmLsUseZbItemView.h"
#include "ui/bags/QmLsZbItemView.h"
#include "ui/bags/QmZBInfoView.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

namespace {

// The three slots as one log line: each piece's name and uid, "-" for empty.
std::string SlotLine(const QmGwInfo& beast) {
  // A named piece with uid 17, an empty slot and a piece with neither uid nor affixes give
  // "useZhuangbeiArray [Claw 17, -, Ring (no affixes)]".
  std::string line = "useZhuangbeiArray [";
  for (std::size_t i = 0; i < beast.useZhuangbeiArray.size(); ++i) {
    const auto& p = beast.useZhuangbeiArray[i];
    if (i) line += ", ";
    if (!p) {
      line += "-";
      continue;
    }
    line += p->name;
    if (!p->uid.empty()) line += " " + p->uid;
    if (!p->baseArray) line += " (no affixes)";
  }
  return line + "]";
}
}  // namespace

void QmLsZBBeiBaoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("slots", slots);
  f.ReadRef("countText", countText);
  f.ReadRef("gwName", gwName);
  f.ReadRef("gwInfoText", gwInfoText);
  f.ReadRef("useOneItem", useOneItem);
  f.ReadRef("useTwoItem", useTwoItem);
  f.ReadRef("useThreeItem", useThreeItem);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
  f.ReadRef("useZbInfoView", useZbInfoView);
  count = bags::ReadCount(f, "count", count);
  maxCount = bags::ReadCount(f, "maxCount", maxCount);
}

void QmLsZBBeiBaoView::Start() {
  // Cleared first so that a repeated Start would not list each slot twice.
  zbItemArray.clear();
  if (slots)
    for (auto* s : slots->GetComponentsInChildren<QmLsZbItemView>(true)) zbItemArray.emplace_back(s);
  playerControl = engine::FindObjectOfType<PlayerControl>();
  engine::Ref<QmLsZBBeiBaoView> self = this;
  RegisterListener("OnShow", [self] {
    if (!self) return;
    // A popup left open from an earlier showing could still refer to another beast's piece, so
    // both close.
    if (self->qmZBInfoView) self->qmZBInfoView->Close();
    if (self->useZbInfoView) self->useZbInfoView->Close();
  });
}

std::array<QmLsUseZbItemView*, 3> QmLsZBBeiBaoView::wornSlots() const {
  // The order must match useZhuangbeiArray: useOneItem shows index 0, useThreeItem index 2.
  return {useOneItem.get(), useTwoItem.get(), useThreeItem.get()};
}

void QmLsZBBeiBaoView::showLsZbBao(std::shared_ptr<QmGwInfo> beast) {
  if (!beast) {
    QmLog::Warning("showLsZbBao: no beast");
    return;
  }
  qmGwInfo = std::move(beast);
  if (gwName) gwName->SetText(qmGwInfo->name);
  // The contents are filled before Show because the OnShow listener does not fill them.
  ShowUseZbArray();
  ShowZbArray();
  Show();
}

void QmLsZBBeiBaoView::ShowUseZbArray() {
  QmLog::Info("ShowUseZbArray");
  if (!qmGwInfo) return;
  QmGwInfo& b = *qmGwInfo;
  // Makes indexes 0 to 2 valid for the loop below. It changes the record itself: one piece becomes
  // that piece and two nulls, while a longer array is never cut.
  if (b.useZhuangbeiArray.size() < QmGwInfo::kOwnSlots) b.useZhuangbeiArray.resize(QmGwInfo::kOwnSlots);
  engine::Log::Info(SlotLine(b));
  const auto worn = wornSlots();
  // The pieces go out as they are; SetZbInfo decides whether a null or a record without affix list
  // counts as empty.
  for (std::size_t i = 0; i < worn.size(); ++i)
    if (worn[i]) worn[i]->SetZbInfo(b.useZhuangbeiArray[i]);
  auto player = GlobalData::GetInstance().playerData;
  if (gwInfoText && player) {
    // Bonuses are applied to the clone, so calling this after each move does not add them to the
    // record again.
    auto sheet = QmDeepCopyTool::DeepClone(std::shared_ptr<const QmGwInfo>(qmGwInfo));
    player->UseGwSlefZBeiData(*sheet);
    gwInfoText->SetText(player->getLsDetailStr(*sheet));
  }
}

void QmLsZBBeiBaoView::ShowZbArray() {
  auto player = GlobalData::GetInstance().playerData;
  bags::ShowPieceGrid(zbItemArray, player ? &player->zhuangBeiArray : nullptr, countText, maxCount);
}

void QmLsZBBeiBaoView::AllNotSelect() {
  // Covers the grid slots only; the worn slots have no selection mark.
  for (auto& s : zbItemArray)
    if (s) bags::SetShown(s->selectImg, false);
}

void QmLsZBBeiBaoView::RebuildDeployedBeast() {
  // Static because it depends on the deployed object alone, which may belong to a beast other than
  // the one shown here.
  if (CreatureMinds* deployed = GlobalData::GetInstance().curLingshouCreatureMinds.get()) deployed->setLinShouZbInfo();
}

}  // namespace qmgame
