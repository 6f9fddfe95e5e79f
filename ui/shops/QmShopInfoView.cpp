/*
 * Shows the details of one equipment offer in a popup that the slots of both shops fill and close.
 */
#include "ui/shops/QmShopInfoView.h"

#include "engine/core/FieldReader.h"

namespace qmgame {

void QmShopInfoView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("infoText", infoText);
}

void QmShopInfoView::Start() {
  engine::Ref<QmShopInfoView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->ShowInfo();
  });
}

void QmShopInfoView::setQmShopInfoView(std::shared_ptr<QmZbInfo> record) {
  qmShopInfo = std::move(record);
  // Filled before showing; the OnShow listener builds the text again, so a popup reopened by Show
  // alone also reflects the remembered record.
  ShowInfo();
  Show();
}

void QmShopInfoView::ShowInfo() {
  if (!qmShopInfo || qmShopInfo->baseItemType != BaseItemType::zhuangbei) return;
  if (infoText) infoText->SetText(qmShopInfo->getZbDataString(qmShopInfo->levelType == 4));
}

void QmShopInfoView::closeInfoView() { Close(); }

}  // namespace qmgame
