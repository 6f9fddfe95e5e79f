// PlayerControl: cultivation, meditation, death and respawn.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "gamedata/StatMath.h"
#include "world/player/PlayerControl.h"

namespace qmgame {

void PlayerControl::addXiuWei(int64_t amount) {
  if (!qmPlayerInfo) return;
  int64_t next = 0;
  if (__builtin_add_overflow(qmPlayerInfo->curXiuwei, amount, &next)) next = std::numeric_limits<int64_t>::max();
  qmPlayerInfo->curXiuwei = next;
  if (auto* panel = playerStateView.get()) panel->setCurXw(qmPlayerInfo->curXiuwei, qmPlayerInfo->jinjieXiuwei);
}

void PlayerControl::daZuoFun() {
  isDaZuo = !isDaZuo;
  SetBool(dazuoBool, isDaZuo);
  if (auto* badges = qmLizhiStateView.get()) isDaZuo ? badges->showDaZuo() : badges->closeDaZuo();
}

void PlayerControl::DeadProTime() {
  if (isDeadBool) return;
  isDeadBool = true;
  if (timerManager) {
    engine::Ref<PlayerControl> self = this;
    timerManager->AddTimer(std::make_shared<Timer>(
        "DeadPro", 4.0f, 1,
        [self](int32_t) {
          if (self) self->DeadPro();
        },
        0));
  }
  SetBool(IsDead, true);
  if (curMapData && curMapData->mapType == MapType::fuben) showBigMessageTip("挑战失败！即将退出");
}

void PlayerControl::DeadPro() {
  const engine::Vector3 start(1, 1, 1);
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody>())
    body->Teleport(start);
  else
    transform()->SetPosition(start);
  if (auto* ground = basicBehaviour.get()) ground->StopSwimming();
  for (auto& record : {qmPlayerInfo, useZbplayerInfo}) {
    if (!record) continue;
    record->curHp = record->hp;
    record->curMp = record->mp;
  }
  if (auto* panel = playerStateView.get()) panel->hideAllState();
  if (auto* badges = qmLizhiStateView.get()) badges->hideAllState();
  if (auto* target = gwStateView.get()) target->hideGwInfo();
  if (useZbplayerInfo) setCurHpMp(*useZbplayerInfo);
  isDeadBool = false;
  SetBool(IsDead, false);
  if (qmPlayerInfo) qmPlayerInfo->jinjieXiuwei -= qmPlayerInfo->jinjieXiuwei / 3;
  try {
    if (GlobalData::GetInstance().playerData) GlobalData::GetInstance().SavePlayerData();
  } catch (const std::exception& e) {
    QmLog::Error(std::string("respawn: the character could not be saved: ") + e.what());
  }
}

}  // namespace qmgame
