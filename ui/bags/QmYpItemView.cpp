/*
 * Shows one potion with its count, and lets it be inspected or put on the action bar. SetYpInfo
 * supplies the record that the press and setYpToActive use. Popup, bar and dialog are each
 * resolved at the time of use, the slot's own reference before the panel's.
 */
#include "ui/bags/QmYpItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "ui/bags/BagPopups.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/BarPlacement.h"
#include "ui/bags/QmYaopBaoView.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"

namespace qmgame {

void QmYpItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_count", m_count);
  f.ReadRef("m_countBg", m_countBg);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("qmYaopBaoView", qmYaopBaoView);
  f.ReadRef("qmActionBarView", qmActionBarView);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
  f.ReadRef("qmActionInfoView", qmActionInfoView);
}

engine::Widget* QmYpItemView::popup() const {
  if (qmItemInfoView) return qmItemInfoView.get();
  // Null when the slot has no popup of its own and either the panel or the panel's popup is unset;
  // callers must test.
  return qmYaopBaoView ? qmYaopBaoView->qmItemInfoView.get() : nullptr;
}

QmActionBarView* QmYpItemView::bar() const {
  if (qmActionBarView) return qmActionBarView.get();
  return qmYaopBaoView ? qmYaopBaoView->qmActionBarView.get() : nullptr;
}

QmActionInfoView* QmYpItemView::assignDialog() const {
  if (qmActionInfoView) return qmActionInfoView.get();
  return qmYaopBaoView ? qmYaopBaoView->qmActionInfoView.get() : nullptr;
}

void QmYpItemView::SetYpInfo(std::shared_ptr<QmYpInfo> potion) {
  // The slot shares the record and makes no copy, so the popup and the bar placement see its
  // current name and values.
  qmYpInfo = std::move(potion);
  if (qmYpInfo) {
    bags::ShowIcon(m_Icon, qmYpInfo->imagePath);
    bags::SetShown(m_countBg, true);
    bags::SetShown(m_count, true);
    if (m_count) m_count->SetText(std::to_string(qmYpInfo->count));
  } else {
    bags::SetShown(m_Icon, false);
    bags::SetShown(m_countBg, false);
    bags::SetShown(m_count, false);
    bags::SetShown(m_selectImg, false);
  }
}

void QmYpItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmYpItemView OnPointerDown");
  // The popup is typed as a Widget, so the cast finds out whether it can show potions; a null
  // popup stays null.
  auto* detail = dynamic_cast<PotionDetailPopup*>(popup());
  if (!detail || !qmYpInfo) return;
  if (qmYaopBaoView) qmYaopBaoView->AllNotSelect();
  detail->OpenPotion(qmYpInfo);
  // The dialog is optional: without one the name below is still set and the slot still marked.
  if (auto* dialog = assignDialog()) dialog->ShowInfo();
  GlobalData::GetInstance().currentActionName = qmYpInfo->name;
  // Comes after AllNotSelect, which would hide this mark as well.
  bags::SetShown(m_selectImg, true);
}

void QmYpItemView::setYpToActive(int position) {
  if (!qmYpInfo) return;
  bags::PutOnBar(qmYpInfo->name, position, bar());
}

}  // namespace qmgame
