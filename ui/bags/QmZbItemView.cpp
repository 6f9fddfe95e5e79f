/*
 * Handles one bag slot: a press marks it and opens the popup, which calls back here to wear or
 * sell the piece. Both actions run a rules check that gives a verdict and perhaps a toast, apply
 * it only on success, then refill and save. Selling has a dialog in between, so it works from a
 * uid and not from whatever the slot holds by then.
 */
#include "ui/bags/QmZbItemView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmZBBeiBaoView.h"
#include "ui/bags/QmZBInfoView.h"
#include "world/player/MessageOutlet.h"
#include "world/player/SmallLevelUp.h"
#include "world/player/PlayerControl.h"
#include "world/rules/EquipRules.h"

namespace qmgame {

void QmZbItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("selectImg", selectImg);
  f.Read("defaultIcon", defaultIcon);
  f.ReadRef("qmZBBeiBaoView", qmZBBeiBaoView);
  f.ReadRef("qmZBInfoView", qmZBInfoView);
}

void QmZbItemView::Start() { playerControl = engine::FindObjectOfType<PlayerControl>(); }

void QmZbItemView::SetZbInfo(std::shared_ptr<QmZbInfo> piece) {
  bags::ShowGridPiece(*this, std::move(piece));
}

void QmZbItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmZbItemView OnPointerDown");
  if (!qmZbInfo) return;
  // Marks are cleared first; done after the next line, this would take away the new mark too.
  if (qmZBBeiBaoView) qmZBBeiBaoView->AllNotSelect();
  bags::SetShown(selectImg, true);
  if (qmZBInfoView) qmZBInfoView->setQmZbItemView(this);
}

void QmZbItemView::UseZbInfo() {
  auto player = GlobalData::GetInstance().playerData;
  if (!qmZbInfo || !player) return;
  const auto out = rules::checkEquip(*player, qmZbInfo);
  if (!out.toast.empty()) MessageOutlet::Get().showMessageTip(out.toast);
  if (!out.ok) return;
  rules::applyEquip(*player, out);
  // ShowUseZbArray saves by itself, so the explicit save is needed only without a panel. The
  // refill can put another piece into this slot, so qmZbInfo may no longer be the piece just worn.
  if (qmZBBeiBaoView) {
    qmZBBeiBaoView->ShowUseZbArray();
    qmZBBeiBaoView->ShowZbArray();
  } else {
    SaveCurrentCharacter("equip");
  }
}

void QmZbItemView::SaleZbInfo() {
  if (!qmZbInfo) return;
  const std::string uid = qmZbInfo->uid;
  engine::Ref<QmZbItemView> self = this;
  MessageOutlet::Get().showInfoBox(rules::kSaleTitle, rules::saleQuestion(qmZbInfo->name), [self, uid](int result) {
    if (!self) return;
    // Set on the answer and not on asking, so that of two open dialogs each sells its own piece.
    self->saleUid_ = uid;
    self->SaleZbOkBtn(result);
  });
}

void QmZbItemView::SaleZbOkBtn(int32_t) {
  QmLog::Info("SaleZbOkBtn");
  auto player = GlobalData::GetInstance().playerData;
  // Taken and emptied in one step, so a call without a new answer finds no uid and returns.
  const std::string uid = std::exchange(saleUid_, std::string());
  if (!player || uid.empty()) return;
  const auto out = rules::checkSale(*player, uid);
  if (!out.toast.empty()) MessageOutlet::Get().showMessageTip(out.toast);
  if (!out.ok) return;
  rules::applySale(*player, out);
  if (qmZBBeiBaoView) qmZBBeiBaoView->ShowZbArray();
  SaveCurrentCharacter("sale");
}

}  // namespace qmgame
