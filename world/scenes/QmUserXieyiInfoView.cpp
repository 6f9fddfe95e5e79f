/*
 * Registers empty listeners for the popup's "OnShow" and "OnClose" at Start.
 */
#include "world/scenes/QmUserXieyiInfoView.h"

namespace qmgame {

void QmUserXieyiInfoView::Start() {
  RegisterListener("OnShow", [] {});
  RegisterListener("OnClose", [] {});
}

}  // namespace qmgame
