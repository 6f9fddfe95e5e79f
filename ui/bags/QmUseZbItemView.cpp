/*
 * Shows one worn piece and takes it off on request. A press passes this slot to the popup; quxiaZb
 * gets the slot's index from the panel, compares the player's entry with the piece shown, and
 * leaves the move to the rules.
 */
#include "ui/bags/QmUseZbItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "world/rules/EquipRules.h"

namespace qmgame {

void QmUseZbItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_BackIcon", m_BackIcon);
  f.ReadRef("m_BackÍcon", m_BackIcon);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
  f.ReadRef("qmZBBeiBaoView", qmZBBeiBaoView);
}

void QmUseZbItemView::SetZbInfo(std::shared_ptr<QmZbInfo> piece) {
  qmZbInfo = std::move(piece);
  if (qmZbInfo) {
    // Written for a piece alone, so an emptied slot keeps the last uid; test qmZbInfo to learn
    // whether the slot is empty.
    zbUid = qmZbInfo->uid;
    bags::ShowIcon(m_Icon, qmZbInfo->imagePath);
  } else {
    bags::SetShown(m_Icon, false);
  }
  bags::SetShown(m_BackIcon, qmZbInfo == nullptr);
}

void QmUseZbItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmUseZbItemView OnPointerDown");
  if (!qmZbInfo) return;
  if (qmZBInfoView) qmZBInfoView->setQmZbItemView(this);
}

void QmUseZbItemView::quxiaZb() {
  auto player = GlobalData::GetInstance().playerData;
  // -1 covers both a missing panel and a slot the panel does not list. It has to be refused before
  // the cast, which would make it a huge index.
  const int index = qmZBBeiBaoView ? qmZBBeiBaoView->WornIndexOf(this) : -1;
  if (!player || !qmZbInfo || index < 0) return;
  const auto slot = static_cast<std::size_t>(index);
  if (slot >= player->useZBeiArray.size() || !player->useZBeiArray[slot] ||
      player->useZBeiArray[slot]->uid != qmZbInfo->uid) {
    QmLog::Warning("quxiaZb: the slot no longer holds " + qmZbInfo->name);
    return;
  }
  const auto out = rules::checkTakeOff(*player, slot, rules::gameCaps());
  if (!out.ok) return;
  rules::applyTakeOff(*player, out);
  SetZbInfo(nullptr);
  // The panel needs no null test here: without it index would be -1.
  qmZBBeiBaoView->ShowUseZbArray();
  qmZBBeiBaoView->ShowZbArray();
}

}  // namespace qmgame
