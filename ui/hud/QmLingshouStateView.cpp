/*
 * Shows a beast's record through the name and hit-point display inherited from QmStateView. The
 * bag widget is looked up at start, and a press hands it to OpenPanel.
 */
#include "ui/hud/QmLingshouStateView.h"

#include "foundation/QmLog.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

void QmLingshouStateView::Start() {
  QmStateView::Start();
  qmLingshouBaoView = FindWidget("QmLingshouBaoView");
}

void QmLingshouStateView::showGwInfo(const QmGwInfo& record) {
  ShowNameAndHp(record, "灵兽-" + record.name);
  QmLog::Info("lingshou state show");
}

void QmLingshouStateView::hideGwInfo() { Close(); }

void QmLingshouStateView::OnPointerDown(engine::PointerEventData& /*e*/) {
  OpenPanel(qmLingshouBaoView, "QmLingshouBaoView");
}

}  // namespace qmgame
