/*
 * Shows one beast's icon and turns a press into a selection. The slot passes the shared record
 * itself to both views, so they work on the same beast as the character's list. The bag calls
 * SetSelect too, for the deployed beast.
 */
#include "ui/bags/QmLsItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmGwJdInfoView.h"
#include "ui/bags/QmLingshouBaoView.h"
#include "ui/bags/QmLinshouInfoView.h"

namespace qmgame {

void QmLsItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  // Both spellings fill the same field, so a scene may use either.
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("qmLingshouBaoView", qmLingshouBaoView);
  f.ReadRef("qmLinshouInfoView", qmLinshouInfoView);
  f.ReadRef("qmGwJdInfoView", qmGwJdInfoView);
}

// The slot's own reference wins over the bag's; null when neither is set, and SetSelect then does
// nothing.
QmLinshouInfoView* QmLsItemView::infoView() const {
  if (qmLinshouInfoView) return qmLinshouInfoView.get();
  return qmLingshouBaoView ? qmLingshouBaoView->qmItemInfoView.get() : nullptr;
}

QmGwJdInfoView* QmLsItemView::pointView() const {
  if (qmGwJdInfoView) return qmGwJdInfoView.get();
  return qmLingshouBaoView ? qmLingshouBaoView->qmGwJdInfoView.get() : nullptr;
}

void QmLsItemView::SetGwInfo(std::shared_ptr<QmGwInfo> beast) {
  qmGwInfo = std::move(beast);
  if (qmGwInfo) {
    // The mark is left alone here; only emptying hides it, so a refill empties the slot first.
    bags::ShowIcon(m_Icon, qmGwInfo->imagePath);
  } else {
    bags::SetShown(m_Icon, false);
    bags::SetShown(m_selectImg, false);
  }
}

void QmLsItemView::SetSelect() {
  QmLinshouInfoView* info = infoView();
  QmGwJdInfoView* points = pointView();
  if (!qmGwInfo || !info || !points) return;
  info->setQmGwInfoView(qmGwInfo);
  points->setGwInfo(qmGwInfo);
  // This hides the slot's own mark as well, so it must come before the mark is shown.
  if (qmLingshouBaoView) qmLingshouBaoView->AllNotSelect();
  bags::SetShown(m_selectImg, true);
}

void QmLsItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmLsItemView OnPointerDown");
  SetSelect();
}

}  // namespace qmgame
