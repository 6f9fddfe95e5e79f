/*
 * Shows one item with its count and opens the detail popup on a press. The popup is held as a
 * plain Widget, taken from the slot first and the panel second, and asked for the item interface
 * at the press.
 */
#include "ui/bags/QmWpItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "ui/bags/BagPopups.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/QmWpBaoView.h"

namespace qmgame {

void QmWpItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_count", m_count);
  f.ReadRef("m_countBg", m_countBg);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("qmWpBaoView", qmWpBaoView);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
}

engine::Widget* QmWpItemView::popup() const {
  if (qmItemInfoView) return qmItemInfoView.get();
  return qmWpBaoView ? qmWpBaoView->qmItemInfoView.get() : nullptr;
}

void QmWpItemView::SetItemInfo(std::shared_ptr<QmWpInfo> item) {
  qmWpInfo = std::move(item);
  if (qmWpInfo) {
    bags::ShowIcon(m_Icon, qmWpInfo->imagePath);
    bags::SetShown(m_countBg, true);
    bags::SetShown(m_count, true);
    // The count is copied into the text here, so a later change in the record shows after the next
    // SetItemInfo.
    if (m_count) m_count->SetText(std::to_string(qmWpInfo->count));
  } else {
    bags::SetShown(m_Icon, false);
    bags::SetShown(m_countBg, false);
    bags::SetShown(m_count, false);
    bags::SetShown(m_selectImg, false);
  }
}

void QmWpItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmWpItemView OnPointerDown");
  auto* widget = popup();
  // Gives null for a missing popup and for a widget without the interface, so one test below
  // covers both.
  auto* detail = dynamic_cast<ItemDetailPopup*>(widget);
  if (!detail || !qmWpInfo) return;
  if (qmWpBaoView) qmWpBaoView->AllNotSelect();
  detail->OpenItem(qmWpInfo);
  bags::SetShown(m_selectImg, true);
}

}  // namespace qmgame
