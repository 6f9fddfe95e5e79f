/*
 * Copies the stat text built by the player record into one text element whenever the panel is
 * shown.
 */
#include "ui/panels/QmPlayerDetailView.h"

#include "engine/core/FieldReader.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"

namespace qmgame {

void QmPlayerDetailView::ReadFields(const engine::FieldReader& f) {
  engine::Widget::ReadFields(f);
  f.ReadRef("playerDetail", playerDetail);
}

void QmPlayerDetailView::Start() {
  if (auto pd = GlobalData::GetInstance().playerData) qmGwInfo = pd->playerInfo;
  engine::Ref<QmPlayerDetailView> self = this;
  RegisterListener("OnShow", [self] {
    if (self) self->updateView();
  });
  // A panel already visible at this point may have been shown before the listener existed, so it
  // is filled here.
  if (isVisible()) updateView();
}

void QmPlayerDetailView::updateView() {
  auto pd = GlobalData::GetInstance().playerData;
  if (pd && playerDetail) playerDetail->SetText(pd->getPlayerDetailStr());
}

}  // namespace qmgame
