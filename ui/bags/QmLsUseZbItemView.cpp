/*
 * Shows one worn piece and moves it back to the bag on request. A press hands this slot to the
 * popup, and quxiaZb later compares the shown piece with the beast's record, applies the rules,
 * redraws the panel and rebuilds the deployed beast. The record decides; the slot only mirrors it.
 */
#include "ui/bags/QmLsUseZbItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmLsZBBeiBaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "world/rules/BeastEquipRules.h"

namespace qmgame {

void QmLsUseZbItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_BackIcon", m_BackIcon);
  f.ReadRef("m_BackÍcon", m_BackIcon);
  f.Read("pos", pos);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
  f.ReadRef("qmLsZBBeiBaoView", qmLsZBBeiBaoView);
}

void QmLsUseZbItemView::SetZbInfo(std::shared_ptr<QmZbInfo> piece) {
  if (piece && piece->baseArray) {
    // The move leaves piece empty, so the lines below read qmZbInfo.
    qmZbInfo = std::move(piece);
    zbUid = qmZbInfo->uid;
    bags::ShowIcon(m_Icon, qmZbInfo->imagePath);
  } else {
    // qmZbInfo alone tells whether the slot is empty; zbUid keeps its last value.
    qmZbInfo = nullptr;
    bags::SetShown(m_Icon, false);
  }
  bags::SetShown(m_BackIcon, true);
}

void QmLsUseZbItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmLsUseZbItemView OnPointerDown");
  if (!qmZbInfo) return;
  if (qmZBInfoView) qmZBInfoView->setLsQmZbItemView(this);
}

void QmLsUseZbItemView::quxiaZb() {
  auto player = GlobalData::GetInstance().playerData;
  QmLsZBBeiBaoView* panel = qmLsZBBeiBaoView.get();
  if (!player || !panel || !panel->qmGwInfo || !qmZbInfo) return;
  // Tested before the cast, because the default -1 would turn into a huge unsigned index.
  if (pos < 0 || pos >= static_cast<int32_t>(QmGwInfo::kOwnSlots)) {
    QmLog::Warning("quxiaZb: a beast slot with pos " + std::to_string(pos));
    return;
  }
  QmGwInfo& beast = *panel->qmGwInfo;
  const auto slot = static_cast<std::size_t>(pos);
  // The display may lag behind the record. Size, null and uid are tested in that order, each
  // making the next one possible.
  if (slot >= beast.useZhuangbeiArray.size() || !beast.useZhuangbeiArray[slot] ||
      beast.useZhuangbeiArray[slot]->uid != qmZbInfo->uid) {
    QmLog::Warning("quxiaZb: the beast's slot no longer holds " + qmZbInfo->name);
    return;
  }
  const auto out = rules::checkBeastTakeOff(*player, beast, slot, rules::gameCaps());
  if (!out.ok) return;
  rules::applyBeastTakeOff(*player, beast, out);
  // Drops the shown piece, so nothing after this may read qmZbInfo.
  SetZbInfo(nullptr);
  panel->ShowUseZbArray();
  panel->ShowZbArray();
  QmLsZBBeiBaoView::RebuildDeployedBeast();
}

}  // namespace qmgame
