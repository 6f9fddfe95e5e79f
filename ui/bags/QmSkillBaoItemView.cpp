/*
 * Shows one skill of the bag and turns a press into a choice: the popup, the assign dialog and the
 * global action name all follow the pressed slot. SetSkillInfo supplies the record that the press
 * and setSkillToActive work from.
 */
#include "ui/bags/QmSkillBaoItemView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "ui/bags/BagSlotParts.h"
#include "ui/bags/BarPlacement.h"
#include "ui/bags/QmItemInfoView.h"
#include "ui/bags/QmSkillBaoView.h"
#include "ui/hud/QmActionBarView.h"
#include "ui/hud/QmActionInfoView.h"

namespace qmgame {

void QmSkillBaoItemView::ReadFields(const engine::FieldReader& f) {
  engine::Behaviour::ReadFields(f);
  f.ReadRef("m_Icon", m_Icon);
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_selectImg", m_selectImg);
  f.ReadRef("qmSkillBaoView", qmSkillBaoView);
  f.ReadRef("qmActionBarView", qmActionBarView);
  f.ReadRef("qmItemInfoView", qmItemInfoView);
  f.ReadRef("qmActionInfoView", qmActionInfoView);
}

// Looked up on each call and not cached, so a bar that the panel finds in its own Start is still
// picked up. Null when neither slot nor panel has one.
QmActionBarView* QmSkillBaoItemView::bar() const {
  if (qmActionBarView) return qmActionBarView.get();
  return qmSkillBaoView ? qmSkillBaoView->qmActionBarView.get() : nullptr;
}

QmActionInfoView* QmSkillBaoItemView::assignDialog() const {
  if (qmActionInfoView) return qmActionInfoView.get();
  return qmSkillBaoView ? qmSkillBaoView->qmActionInfoView.get() : nullptr;
}

void QmSkillBaoItemView::SetSkillInfo(std::shared_ptr<QmSkillInfo> skill) {
  qmSkillInfo = std::move(skill);
  if (qmSkillInfo) {
    bags::ShowIcon(m_Icon, qmSkillInfo->imagePath);
  } else {
    bags::SetShown(m_Icon, false);
    bags::SetShown(m_selectImg, false);
  }
}

void QmSkillBaoItemView::OnPointerDown(engine::PointerEventData&) {
  QmLog::Warning("QmSkillBaoItemView OnPointerDown");
  // Stops before anything is cleared, so a press on an empty slot leaves the earlier mark and
  // currentActionName alone.
  if (!qmItemInfoView || !qmSkillInfo) return;
  // Clears this slot's mark along with the others, so it must run before the mark is shown below.
  if (qmSkillBaoView) qmSkillBaoView->AllNotSelect();
  qmItemInfoView->setQmItemView(qmSkillInfo);
  if (auto* dialog = assignDialog()) dialog->ShowInfo();
  GlobalData::GetInstance().currentActionName = qmSkillInfo->name;
  bags::SetShown(m_selectImg, true);
}

void QmSkillBaoItemView::setSkillToActive(int position) {
  if (!qmSkillInfo) return;
  bags::PutOnBar(qmSkillInfo->name, position, bar());
}

}  // namespace qmgame
