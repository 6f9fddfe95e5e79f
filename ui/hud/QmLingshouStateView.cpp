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
  if (!qmLingshouBaoView) qmLingshouBaoView = FindWidget("QmLingshouBaoView");
  if (qmLingshouBaoView)
    qmLingshouBaoView->Show();
  else
    QmLog::Warning("QmLingshouStateView: no spirit-beast bag to open");
}

}  // namespace qmgame
