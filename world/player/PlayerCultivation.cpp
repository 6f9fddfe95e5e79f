// PlayerControl: cultivation and level-ups, meditation, death and respawn.
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/QmLog.h"
#include "foundation/TimerManager.h"
#include "gamedata/GlobalData.h"
#include "gamedata/PlayerData.h"
#include "world/player/DeployedBeastLink.h"
#include "world/player/PlayerControl.h"
#include "world/player/SmallLevelUp.h"
#include "world/scenes/BigMapStreamerMgr.h"

namespace qmgame {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised;
// it holds null until Install is called.
std::shared_ptr<DeployedBeastLink>& beastLink() {
  static std::shared_ptr<DeployedBeastLink> link;
  return link;
}

int64_t AddSaturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
  // passed: the maximum less 5, plus 10, stays at the maximum.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

// 100 saves 20 seconds apart span the same 2000 seconds as a full meditation; change these three
// together.
constexpr int kMeditationSaveTicks = 100;
constexpr float kMeditationSaveSeconds = 20;
constexpr float kMeditationSeconds = 2000;

}  // namespace

// Null when no link is installed; the pointer is borrowed and should not be kept across an
// Install.
DeployedBeastLink* DeployedBeastLink::Get() { return beastLink().get(); }
void DeployedBeastLink::Install(std::shared_ptr<DeployedBeastLink> link) { beastLink() = std::move(link); }

void PlayerControl::addXiuWei(int64_t amount) {
  QmLog::Info("addXiuWei " + std::to_string(amount));
  // Before the records exist the whole call is dropped, including the beast's share.
  if (!qmPlayerInfo) return;
  QmGwInfo& p = *qmPlayerInfo;
  p.curXiuwei = AddSaturated(p.curXiuwei, amount);
  // A test and not a loop, so one call raises at most one small level, however large the amount.
  if (p.curXiuwei >= p.jinjieXiuwei) {
    const bool top = p.bLevel >= 18;
    // From bLevel 18 on there is no further raise, and cultivation is held at the threshold.
    if (top) p.curXiuwei = p.jinjieXiuwei;
    // The ninth small level does not pass by itself: isNeedDujie is set and the surplus dropped.
    // With a threshold of 1000, 950 plus 100 is cut back to 1000.
    if (p.sLevel == 9) {
      auto pd = playerData();
      if (pd) pd->isNeedDujie = true;
      if (auto* tool = qmToolView.get()) tool->showDujieObj();
      p.curXiuwei = p.jinjieXiuwei;
    } else if (!top) {
      QmLog::Info(" level up ----");
      // The rebuild that follows also refills hit points and mana, while running statuses carry
      // over.
      RaiseOneSmallLevel(p);
      // Raised first, then rebuilt, so the live record has the new attack
      // and defence at once.
      SetPlayerInfo();
      p.setJinjieXiuWei();
      if (auto* badges = qmLizhiStateView.get()) badges->showLevelUp();
      SaveCurrentCharacter();
    }
  }
  // The beast gets the full amount even where the player's own was cut, along with the player's
  // level as it stands after a possible raise.
  if (DeployedBeastLink* link = DeployedBeastLink::Get()) link->addXiuWei(amount, p.level);
  if (auto* panel = playerStateView.get()) {
    QmLog::Info("curXiuwei " + std::to_string(p.curXiuwei) + " playerInfo.jinjieXiuwei " +
                std::to_string(p.jinjieXiuwei));
    panel->setCurXw(p.curXiuwei, p.jinjieXiuwei);
  }
}

void PlayerControl::daZuoFun() {
  auto pd = playerData();
  if (!pd || pd->dazuoAllCount < 1 || pd->dazuoDayCount < 1) return;
  if (isDaZuo) {
    isDaZuo = false;
    SetBool(dazuoBool, false);
    if (auto* badges = qmLizhiStateView.get()) badges->closeDaZuo();
    // Both timers must go: a daZuoClose left running would cut a later meditation short.
    if (timerManager) {
      timerManager->RemoveTimer("dazuo");
      timerManager->RemoveTimer("daZuoClose");
    }
    return;
  }
  isDaZuo = true;
  SetBool(dazuoBool, true);
  if (auto* badges = qmLizhiStateView.get()) badges->showDaZuo();
  // Spent and saved at the start, so breaking off early does not give the count back.
  pd->dazuoDayCount -= 1;
  SaveCurrentCharacter();
  if (!timerManager) return;
  engine::Ref<PlayerControl> self = this;
  timerManager->AddTimer(std::make_shared<Timer>(
      "dazuo", kMeditationSaveSeconds, kMeditationSaveTicks,
      [](const std::string&) {
        QmLog::Info("daZuoSave");
        SaveCurrentCharacter();
      },
      std::string("dazuo")));
  // Ends the meditation by itself. While isDaZuo is set, SecondTickPro adds 10000 per tick, so a
  // full 2000 seconds brings about 20,000,000.
  timerManager->AddTimer(std::make_shared<Timer>(
      "daZuoClose", kMeditationSeconds, 1,
      [self](const std::string&) {
        PlayerControl* me = self.get();
        if (!me) return;
        QmLog::Info("daZuoClose");
        me->isDaZuo = false;
        me->SetBool(me->dazuoBool, false);
        if (auto* badges = me->qmLizhiStateView.get()) badges->closeDaZuo();
        if (me->timerManager) me->timerManager->RemoveTimer("dazuo");
      },
      std::string("daZuoClose")));
}

void PlayerControl::DeadProTime() {
  // Hits and falls can report death again during the four seconds before the respawn; without this
  // test each would add another DeadPro timer.
  if (isDeadBool) return;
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
  isDeadBool = true;
  if (curMapData && curMapData->mapType == MapType::fuben) showBigMessageTip("挑战失败！即将退出");
}

void PlayerControl::DeadPro() {
  // The body arrives at rest, out of the water and with a fresh fall count,
  // so a fall death is not followed by another one.
  PlaceAtStart();
  zuiluoCountSec = 0;
  // The list holds copies of the pointers, not of the records, so the refill reaches the real base
  // and live records; a null one is skipped.
  for (auto& record : {qmPlayerInfo, useZbplayerInfo}) {
    if (!record) continue;
    record->curHp = record->hp;
    record->curMp = record->mp;
  }
  if (useZbplayerInfo) setCurHpMp(*useZbplayerInfo);
  if (auto* panel = playerStateView.get()) panel->hideAllState();
  if (auto* badges = qmLizhiStateView.get()) badges->hideAllState();
  if (auto* target = gwStateView.get()) target->hideGwInfo();
  SetBool(IsDead, false);
  // Cleared only after the refill, and from here on DeadProTime can react to the next death.
  isDeadBool = false;
  if (auto pd = playerData(); pd && pd->playerInfo) {
    QmGwInfo& base = *pd->playerInfo;
    base.jinjieXiuwei = std::max<int64_t>(0, base.jinjieXiuwei - base.jinjieXiuwei / 3);
  }
  // Saved after the refill and before any map change, so the stored character is already revived.
  SaveCurrentCharacter();
  if (curMapData && curMapData->mapType == MapType::fuben) {
    auto pd = playerData();
    BigMapStreamerMgr* loader = BigMapStreamerMgr::GetInstance();
    if (pd && loader) {
      // The name is set before the load starts. Leaving the fuben map needs both the player data
      // and a loader; otherwise the player stays at the start point of this map.
      GlobalData::GetInstance().nextMapName = pd->curPlayerMapName;
      loader->LoadSceneSingle(pd->curPlayerMapName);
    }
  }
}

}  // namespace qmgame
