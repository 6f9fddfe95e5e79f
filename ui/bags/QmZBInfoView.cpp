/*
 * Shows one equipment piece and passes its buttons on to the slot that opened it. Each opening
 * records the kind of slot, a reference to it and the piece's uid before the text is filled and
 * the popup shown. A button handler compares that record with what the slot holds now, acts if it
 * still matches, and closes the popup either way. Slot references are not cleared on closing, so
 * the kind tells which one is current.
 */
#include "ui/bags/QmZBInfoView.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmLsUseZbItemView.h"
#include "ui/bags/QmLsZbItemView.h"
#include "ui/bags/QmUseZbItemView.h"
#include "ui/bags/QmZBDuanZaoView.h"
#include "ui/bags/QmZbItemView.h"

namespace qmgame {

void QmZBInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("icon", icon);
  f.ReadRef("countText", countText);
  f.ReadRef("qmZBDuanZaoView", qmZBDuanZaoView);
}

void QmZBInfoView::Start() {
  if (!qmZBDuanZaoView) qmZBDuanZaoView = engine::FindObjectOfType<QmZBDuanZaoView>();
  engine::Ref<QmZBInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowZbInfo();
  });
}

void QmZBInfoView::setQmZbItemView(QmZbItemView* slot) {
  if (!slot || !slot->qmZbInfo) return;
  opener_ = Opener::grid;
  zbItemView = slot;
  qmZbInfo = slot->qmZbInfo;
  openedUid_ = qmZbInfo->uid;
  ShowZbInfo();
  Show();
}

// Unlike the grid overload this leaves qmZbInfo alone, so it may still hold an earlier grid piece;
// openDuanzaoView is kept from using it by the opener kind.
void QmZBInfoView::setQmZbItemView(QmUseZbItemView* slot) {
  if (!slot || !slot->qmZbInfo) return;
  opener_ = Opener::worn;
  useZbItemView = slot;
  openedUid_ = slot->qmZbInfo->uid;
  ShowZbInfo();
  Show();
}

void QmZBInfoView::setLsQmZbItemView(QmLsZbItemView* slot) {
  if (!slot || !slot->qmZbInfo) return;
  QmLog::Info("not use view ls show");
  opener_ = Opener::beastGrid;
  zbLsItemView = slot;
  qmZbInfo = slot->qmZbInfo;
  openedUid_ = qmZbInfo->uid;
  ShowZbInfo();
  Show();
}

void QmZBInfoView::setLsQmZbItemView(QmLsUseZbItemView* slot) {
  if (!slot || !slot->qmZbInfo) return;
  QmLog::Info(" use view ls show");
  opener_ = Opener::beastWorn;
  useLsZbItemView = slot;
  openedUid_ = slot->qmZbInfo->uid;
  ShowZbInfo();
  Show();
}

std::shared_ptr<QmZbInfo> QmZBInfoView::openerPiece() const {
  switch (opener_) {
    case Opener::grid: return zbItemView ? zbItemView->qmZbInfo : nullptr;
    case Opener::worn: return useZbItemView ? useZbItemView->qmZbInfo : nullptr;
    case Opener::beastGrid: return zbLsItemView ? zbLsItemView->qmZbInfo : nullptr;
    case Opener::beastWorn: return useLsZbItemView ? useLsZbItemView->qmZbInfo : nullptr;
    case Opener::none: break;
  }
  return nullptr;
}

bool QmZBInfoView::StillOpenedBy(Opener kind) const {
  if (opener_ != kind) {
    QmLog::Warning("QmZBInfoView: this button does not belong to the slot that opened the popup");
    return false;
  }
  auto piece = openerPiece();
  // A slot opened with uid "a" and since refilled with uid "b" fails here, as does an emptied one.
  // Without this test a button would act on a piece the popup was not opened for.
  if (!piece || piece->uid != openedUid_) {
    QmLog::Warning("QmZBInfoView: the slot no longer shows the piece it opened with");
    return false;
  }
  return true;
}

void QmZBInfoView::ShowZbInfo() {
  auto piece = openerPiece();
  if (!piece) return;
  bags::ShowIcon(icon, piece->imagePath);
  if (countText) countText->SetText(piece->getZbDataString(true));
}

void QmZBInfoView::useZb() {
  // A true result means openerPiece reached a piece through zbItemView, so the reference needs no
  // null test of its own. The other handlers rely on the same for their slots.
  if (StillOpenedBy(Opener::grid)) zbItemView->UseZbInfo();
  Close();
}

void QmZBInfoView::saleZb() {
  // This only asks; the slot's own dialog callback finishes the sale, so the popup can close while
  // the question is open.
  if (StillOpenedBy(Opener::grid)) zbItemView->SaleZbInfo();
  Close();
}

void QmZBInfoView::quxiaZb() {
  if (StillOpenedBy(Opener::worn)) useZbItemView->quxiaZb();
  Close();
}

void QmZBInfoView::openDuanzaoView() {
  if (StillOpenedBy(Opener::grid) && qmZBDuanZaoView) qmZBDuanZaoView->setQmZbInfo(qmZbInfo);
  Close();
}

void QmZBInfoView::useLsZb() {
  if (StillOpenedBy(Opener::beastGrid)) zbLsItemView->UseZbInfo();
  Close();
}

void QmZBInfoView::quxiaLsZb() {
  if (StillOpenedBy(Opener::beastWorn)) useLsZbItemView->quxiaZb();
  Close();
}

}  // namespace qmgame
