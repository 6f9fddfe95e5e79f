#include "ui/hud/QmGwStateView.h"

#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

void QmGwStateView::showGwInfo(const QmGwInfo& record, engine::Ref<CreatureMinds> /*controller*/) {
  ShowNameAndHp(record, record.name);
  QmLog::Info("show gw info");
}

void QmGwStateView::hideGwInfo() {
  GlobalData::GetInstance().curAttackCreatureMinds.reset();
  Close();
}

}  // namespace qmgame
