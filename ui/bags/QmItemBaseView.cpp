/*
 * Shows one bag entry as an icon and a stack count, and reddens its selection mark from a press
 * until the pointer leaves. Start records the mark's colour that OnPointerExit puts back, so it
 * has to run before the first exit.
 */
#include "ui/bags/QmItemBaseView.h"

#include "engine/core/FieldReader.h"
#include "foundation/QmLog.h"
#include "foundation/Utf16.h"
#include "ui/bags/QmBeiBaoView.h"

namespace qmgame {

void QmItemBaseView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("m_ItemName", m_ItemName);
  f.Read("m_UseRarityColor", m_UseRarityColor);
  f.ReadRef("m_Icon", m_Icon);
  // A second spelling of the key, with an accented letter, fills the same m_Icon.
  f.ReadRef("m_Ícon", m_Icon);
  f.ReadRef("m_Stack", m_Stack);
  f.ReadRef("m_qmSelect", m_qmSelect);
  f.ReadRef("m_Container", m_Container);
}

std::vector<std::string> QmItemBaseView::Callbacks() const { return {"OnAddItem", "OnRemoveItem", "OnUseItem"}; }

void QmItemBaseView::Start() {
  engine::Widget::Start();
  if (m_qmSelect) m_oldColor = m_qmSelect->color;
  if (m_Stack) m_Stack->raycastTarget = false;
}

void QmItemBaseView::OnPointerDown(engine::PointerEventData&) {
  if (m_qmSelect) m_qmSelect->color = engine::Color{1, 0, 0, 1};
}

void QmItemBaseView::OnPointerExit(engine::PointerEventData&) {
  if (m_qmSelect) m_qmSelect->color = m_oldColor;
}

void QmItemBaseView::Use() { QmLog::Info(CanUse() ? "item is use" : "item not use"); }

bool QmItemBaseView::CanUse() const { return m_Item && m_Item->canUse; }

void QmItemBaseView::setQmBaseItemInfo(std::shared_ptr<QmBaseItem> record) {
  if (!record) return;
  qmBaseItem = std::move(record);
  // A path of one UTF-16 unit or none counts as no icon, and the image then keeps what it showed
  // before.
  if (utf16Length(qmBaseItem->imagePath) > 1 && m_Icon) {
    m_Icon->SetSprite(qmBaseItem->imagePath);
    m_Icon->SetEnabled(true);
  }
  // A count of 5 shows "5"; a count of 1 clears the text.
  if (m_Stack) m_Stack->SetText(qmBaseItem->count > 1 ? std::to_string(qmBaseItem->count) : std::string());
}

}  // namespace qmgame
