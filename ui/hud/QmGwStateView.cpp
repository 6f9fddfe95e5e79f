/*
 * Fills the shared name and hit-point panel from a monster's combat record, and forgets the
 * current enemy when it closes.
 */
#include "ui/hud/QmGwStateView.h"

#include "creature_ai/CreatureMinds.h"
#include "foundation/QmLog.h"
#include "gamedata/GlobalData.h"
#include "gamedata/QmGwInfo.h"

namespace qmgame {

void QmGwStateView::showGwInfo(engine::Ref<CreatureMinds> monster) {
  CreatureMinds* minds = monster.get();
  if (!minds) return;
  // qmUseZbGwInfo wins when it is set, qmGwInfo is the fallback; with neither, the panel stays as
  // it was.
  const QmGwInfo* record = minds->qmUseZbGwInfo ? minds->qmUseZbGwInfo.get() : minds->qmGwInfo.get();
  if (record) showGwInfo(*record, monster);
}

void QmGwStateView::showGwInfo(const QmGwInfo& record, engine::Ref<CreatureMinds> /*controller*/) {
  ShowNameAndHp(record, record.name);
  QmLog::Info("show gw info");
}

void QmGwStateView::hideGwInfo() {
  GlobalData::GetInstance().curAttackCreatureMinds.reset();
  Close();
}

}  // namespace qmgame
