/*
 * Fills the icon and text from one remembered record, both when setQmItemView hands it over and on
 * each OnShow, so a later showing reads the record's current values.
 */
#include "ui/bags/QmItemInfoView.h"

#include "engine/core/FieldReader.h"
#include "ui/bags/BagSlotParts.h"

namespace qmgame {

void QmItemInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("icon", icon);
  f.ReadRef("countText", countText);
}

void QmItemInfoView::Start() {
  engine::Ref<QmItemInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowInfo();
  });
}

void QmItemInfoView::setQmItemView(std::shared_ptr<QmBaseItem> record) {
  qmBaseItem = std::move(record);
  ShowInfo();
  Show();
}

void QmItemInfoView::ShowInfo() {
  // An OnShow can come before the first setQmItemView; icon and text then stay untouched.
  if (!qmBaseItem) return;
  bags::ShowIcon(icon, qmBaseItem->imagePath);
  if (countText) countText->SetText(qmBaseItem->name + "\n" + qmBaseItem->detail + "\n");
}

void QmItemInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
